/*
 * Reads an INI-like file into sections of translated texts and installs one section as an
 * application translator. readSections opens a new section for each [name] line and adds each
 * key=value line to the latest section. load picks the section and installs it, and the destructor
 * removes it.
 */
#include "GridLocalizer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <vector>

namespace host {
namespace {

struct Section {
    QString language;
    QHash<QString, QString> texts;
};

std::vector<Section> readSections(QFile& file) {
    std::vector<Section> sections;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            sections.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines before any section, lines with no "=" and lines whose key would be empty are
        // dropped; a repeated key keeps its last value.
        if (equals > 0 && !sections.empty())
            sections.back().texts.insert(line.left(equals).trimmed(),
                                         line.mid(equals + 1).trimmed());
    }
    return sections;
}

}  // namespace

std::unique_ptr<GridLocalizer> GridLocalizer::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return nullptr;
    std::vector<Section> sections = readSections(file);
    if (sections.empty())
        return nullptr;
    // This is index 1 when there are two or more sections, otherwise 0: with three sections the
    // second is used, with one the only one.
    Section& chosen = sections[std::min<size_t>(1, sections.size() - 1)];
    std::unique_ptr<GridLocalizer> localizer(
        new GridLocalizer(chosen.language, std::move(chosen.texts)));
    QCoreApplication::installTranslator(localizer.get());
    return localizer;
}

GridLocalizer::GridLocalizer(const QString& language, QHash<QString, QString> texts)
    : language_(language), texts_(std::move(texts)) {}

GridLocalizer::~GridLocalizer() {
    QCoreApplication::removeTranslator(this);
}

QString GridLocalizer::translate(const char* context, const char* sourceText, const char*,
                                 int) const {
    // Disambiguation and plural count are ignored; an unknown key gives an empty text, which Qt
    // treats as no translation from this translator.
    return texts_.value(QLatin1String(context) + QLatin1Char('/') + QString::fromUtf8(sourceText));
}

}  // namespace host
