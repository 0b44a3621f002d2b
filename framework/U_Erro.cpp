#include "U_Erro.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QStyle>

#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "host/StoredRoutines.h"
#include "platform/db/Statement.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeypadEnter.h"
#include "ui_F_Erro.h"

namespace {

const QLatin1String accountingMarker("CTB_ONLINE");

void executeBlock(const QStringList& lines) {
    db::Statement block;
    block.setSql({lines.join(QString())});
    block.execute();
}

// Reads the accounting's pending inconsistencies into the report table.
void recordInconsistencies() {
    executeBlock({QStringLiteral("BEGIN"),
                  QStringLiteral("  ") + StoredRoutines::gravaInconsistencia + QLatin1Char(';'),
                  QStringLiteral("END;")});
}

void resetInconsistencies() {
    executeBlock({QStringLiteral("BEGIN"),
                  QStringLiteral("  ") + StoredRoutines::zeraInconsistencia + QLatin1Char(';'),
                  QStringLiteral("  DELETE VELTA_FIS.INCONSISTENCIA_CONTABILIZACAO;"),
                  QStringLiteral("END;")});
}

}  // namespace

// Named and titled from the start, as the form would name and title it, so that it is found
// and translated before it is first shown.
TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_Erro"));
    setModal(true);
    retranslateTitle();
}

TF_Erro::~TF_Erro() = default;

// The box with its menu and artwork, built the first time it shows: most sessions never show it.
void TF_Erro::buildOnce() {
    if (ui_)
        return;
    ui_ = std::make_unique<Ui::F_Erro>();
    ui_->setupUi(this);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(ui_->Copiarinformaestcnicas1);
    PopupMenu1->addAction(ui_->Fechar1);
    ui_->Fechar1->setShortcuts(ui::withKeypadEnter(ui_->Fechar1->shortcut()));
    ui_->Memo1->addAction(ui_->Fechar1);

    connect(ui_->Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1->popup(ui_->Memo1->viewport()->mapToGlobal(at));
    });
    ui::connectGuarded(ui_->SpeedButton1, &QToolButton::clicked, this,
                       [this] { SpeedButton1Click(); });
    ui::connectGuarded(ui_->Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    ui::connectGuarded(ui_->Copiarinformaestcnicas1, &QAction::triggered, this,
                       [this] { Copiarinformaestcnicas1Click(); });
    drawArtwork();
}

void TF_Erro::retranslateTitle() {
    setWindowTitle(QCoreApplication::translate("F_Erro", "Mensagem"));
}

void TF_Erro::setVisible(bool visible) {
    if (visible)
        buildOnce();
    QDialog::setVisible(visible);
}

void TF_Erro::Translate(QObject*, const std::exception& error) {
    const QString message = QString::fromUtf8(error.what());
    if (!message.contains(accountingMarker))
        return showMessages({message});
    try {
        showAccountingInconsistencies();
    } catch (const std::exception& failure) {
        // The user still learns of the accounting failure and of why it could not be listed.
        showMessages({message, QString::fromUtf8(failure.what())});
    }
}

// Each message worded for the user, separated by an empty line; the technical text keeps
// the raw messages the same way.
void TF_Erro::showMessages(const QStringList& messages) {
    const QString separator = QStringLiteral("\n\n");
    sMensagemTecnica_ = messages.join(separator);
    QStringList shown;
    for (const QString& message : messages)
        shown << userMessage(message).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    buildOnce();
    ui_->Memo1->setPlainText(shown.join(separator));
    exec();
}

QString TF_Erro::userMessage(const QString& technicalMessage) {
    try {
        db::Statement lookup;
        lookup.setSql({QStringLiteral("select ") + StoredRoutines::mensagemErro +
                       QStringLiteral("(:1) mensagem from dual")});
        lookup.param(QStringLiteral("1")).setAsString(technicalMessage);
        lookup.open();
        return lookup.fieldByName(QStringLiteral("mensagem")).asString();
    } catch (const std::exception&) {
        // With the database out of reach, the user still learns what failed.
        return technicalMessage;
    }
}

// The inconsistencies are always reset once recorded, even when showing them failed.
void TF_Erro::showAccountingInconsistencies() {
    recordInconsistencies();
    try {
        auto window = TF_Global_Form5::create<TF_ProcessarContabilizacaoInconsistencia>();
        window->Q_Inconsistencia.close();
        window->Q_Inconsistencia.open();
        if (!window->Q_Inconsistencia.isEmpty())
            window->exec();
    } catch (...) {
        resetInconsistencies();
        throw;
    }
    resetInconsistencies();
}

void TF_Erro::SpeedButton1Click() {
    accept();
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    const QLatin1String lineBreak("\r\n");
    QString shown = ui_->Memo1->toPlainText();
    shown.replace(QLatin1Char('\n'), lineBreak);
    const QString text = QStringLiteral("****** Mensagem Exibida ******") + lineBreak + shown +
                         lineBreak + lineBreak + QStringLiteral("****** Mensagem Técnica ******") +
                         lineBreak + sMensagemTecnica_ + lineBreak;
    QGuiApplication::clipboard()->setText(text);
}

void TF_Erro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && ui_)
        ui_->retranslateUi(this);
    else if (event->type() == QEvent::LanguageChange)
        retranslateTitle();
    QDialog::changeEvent(event);
}

// The box's artwork: a white card with a navy frame and a pale band on the left, and the
// style's error icon above the text.
void TF_Erro::drawArtwork() {
    QPixmap background(size());
    background.fill(Qt::white);
    QPainter painter(&background);
    QLinearGradient band(0, 0, 150, 0);
    band.setColorAt(0, QColor(0xC8, 0xD7, 0xEE));
    band.setColorAt(1, Qt::white);
    painter.fillRect(0, 0, 150, height(), band);
    painter.setPen(QColor(0x00, 0x00, 0x80));
    painter.drawRect(background.rect().adjusted(0, 0, -1, -1));
    painter.end();
    ui_->Image1->setPixmap(background);
    ui_->Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
}
