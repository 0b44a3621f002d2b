#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>
#include <memory>

namespace host {

// Translates the widget library's own texts: the ones Qt's grids, edit boxes and dialogs
// show by themselves (standard buttons, the edit boxes' context menu), which the module's
// translations do not hold. They come from an optional INI file with one section per
// language, in the file's order, and entries "Context/source text=translation" with Qt's
// context and English source text:
//
//     [Português]
//     QPlatformTheme/Cancel=Cancelar
//     QLineEdit/&Copy=&Copiar
//
// The second language of the file is used, or the only one. Lines starting with ";" or "#"
// are comments. Installed into the application while it lives.
class GridLocalizer : public QTranslator {
    Q_OBJECT

public:
    // Nothing when the file does not exist, cannot be read or holds no language.
    static std::unique_ptr<GridLocalizer> load(const QString& path);
    ~GridLocalizer() override;

    // The name of the language in use.
    const QString& language() const { return language_; }

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return texts_.isEmpty(); }

private:
    GridLocalizer(const QString& language, QHash<QString, QString> texts);

    QString language_;
    QHash<QString, QString> texts_;  // "context/source" -> translation
};

}  // namespace host
