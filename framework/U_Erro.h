#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>

class QMenu;

namespace Ui {
class F_Erro;
}

// The module's one handler of the exceptions that escape its windows' handlers. It asks the
// shared database how to word the technical message for the user and shows the answer in a
// borderless modal box, keeping the technical text for the clipboard. A message of the
// online accounting ("CTB_ONLINE") shows the accounting inconsistencies instead.
class TF_Erro : public QDialog {
    Q_OBJECT

public:
    explicit TF_Erro(QWidget* parent = nullptr);
    ~TF_Erro() override;

    // The exception event: returns once the user has closed the box, or, for the
    // accounting, once the inconsistency window has been closed and the inconsistencies
    // reset. When the accounting path itself fails, the box shows the accounting failure
    // and that failure, one below the other.
    void Translate(QObject* sender, const std::exception& error);

    // The raw message of the last exception shown.
    const QString& sMensagemTecnica() const { return sMensagemTecnica_; }

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    void showMessages(const QStringList& messages);
    void showAccountingInconsistencies();
    // The text for the user; the technical message itself when the database cannot be asked.
    static QString userMessage(const QString& technicalMessage);
    void buildOnce();
    void retranslateTitle();
    void drawArtwork();

    std::unique_ptr<Ui::F_Erro> ui_;
    QMenu* PopupMenu1 = nullptr;
    QString sMensagemTecnica_;
};
