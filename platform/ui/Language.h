#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTranslator>
#include <initializer_list>
#include <memory>
#include <utility>

namespace ui {

// The language dispatcher. Portuguese is the source language of every text; Spanish and
// English come from translators compiled into the library. A change of language sends
// QEvent::LanguageChange to every widget before setLanguage returns; windows retranslate on
// it.
class Language {
public:
    enum : int { Portuguese = 1, Spanish = 2, English = 3 };

    Language() = default;
    // Takes its translator out of the application again.
    ~Language();
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // A number outside 1 to 3 selects Portuguese.
    void setLanguage(int language);
    int language() const { return language_; }

private:
    int language_ = Portuguese;
    std::unique_ptr<QTranslator> translator_;
};

// A window's texts fetched by key ("IDS_0"). The Portuguese texts are given here; the
// translation files hold the others with the window's form name as context and the key as
// source. A key the active language lacks gives the Portuguese text.
class StringTable {
public:
    StringTable(const char* context,
                std::initializer_list<std::pair<const char*, QString>> portuguese);

    // An unknown key gives the key itself, so that it shows where it is missing.
    QString text(const char* key) const;

private:
    QByteArray context_;
    QHash<QByteArray, QString> portuguese_;
};

}  // namespace ui
