#pragma once

#include <QPointer>
#include <memory>

#include "framework/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

class QToolButton;

namespace Ui {
class F_DestinoAbateDetalheLog;
}
namespace ui {
class DataSource;
}

// The history of the changes to the control point 1 codes of the origin that is current in
// the destination list window: who changed which column, when, from which value to which.
// The window lists it and prints it through the preview.
class TF_DestinoAbateDetalheLog : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_DestinoAbateDetalheLog(QWidget* parent = nullptr);
    ~TF_DestinoAbateDetalheLog() override;

    // Reads the log of the list window's current record.
    void FormShow() override;
    // Company logo, database user and the origin's code and description.
    virtual void ppReport1BeforePrint();
    // Shows the report in the preview window, until the user closes it.
    virtual void SpeedButton1Click();

    QToolButton* SpeedButton1() const { return SpeedButton1_; }

    db::Query qryLogs;
    ui::DataSource* dsLogs;
    report::Report ppReport1;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showColumns();
    void designReport();
    void translateReport();

    std::unique_ptr<Ui::F_DestinoAbateDetalheLog> ui_;
    QToolButton* SpeedButton1_;
};

// The open change log window, if any.
extern QPointer<TF_DestinoAbateDetalheLog> F_DestinoAbateDetalheLog;
