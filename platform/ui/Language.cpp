/*
 * setLanguage normalises the number and installs the matching translator, replacing the previous
 * one. StringTable asks the active translators first and falls back to its Portuguese texts.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QEvent>
#include <stdexcept>

namespace ui {

namespace {

// Portuguese never gets here; any other number loads the English file. A missing resource throws.
std::unique_ptr<QTranslator> loadTranslator(int language) {
    const QString path = language == Language::Spanish ? QStringLiteral(":/i18n/velta_es.qm")
                                                       : QStringLiteral(":/i18n/velta_en.qm");
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path))
        throw std::runtime_error("Translation not found: " + path.toStdString());
    return translator;
}

}  // namespace

Language::~Language() {
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

void Language::setLanguage(int language) {
    if (language != Spanish && language != English)
        language = Portuguese;
    if (language == language_)
        return;
    // The new translator is loaded before the old one is removed, so a failed load leaves both the
    // translator and language_ as they were.
    std::unique_ptr<QTranslator> next;
    if (language != Portuguese)
        next = loadTranslator(language);
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
    translator_ = std::move(next);
    if (translator_)
        QCoreApplication::installTranslator(translator_.get());
    language_ = language;
    // The application posts the change to its windows; deliver it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

StringTable::StringTable(const char* context,
                         std::initializer_list<std::pair<const char*, QString>> portuguese)
    : context_(context) {
    // A repeated key keeps the last text given for it.
    for (const auto& [key, text] : portuguese)
        portuguese_.insert(key, text);
}

QString StringTable::text(const char* key) const {
    const QString translated = QCoreApplication::translate(context_.constData(), key);
    // translate gives the source text back when no translator knows it, so equality means
    // untranslated. Then the Portuguese text is used, or, for an unknown key such as "IDS_0", the
    // key itself.
    if (translated != QLatin1String(key))
        return translated;
    return portuguese_.value(key, translated);
}

}  // namespace ui
