/*
 * Walks all descendant widgets of a window and hands one data source to those that name a field.
 */
#include "BindControls.h"

#include <QWidget>
#include <stdexcept>

#include "DataControl.h"

namespace ui {

void bindControls(QWidget* window, DataSource* source) {
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // Widgets without a dataField are skipped whatever their type.
        if (child->property("dataField").toString().isEmpty())
            continue;
        auto* control = dynamic_cast<DataControl*>(child);
        if (!control)
            throw std::invalid_argument("Widget " + child->objectName().toStdString() +
                                        " has a dataField but is not data-aware");
        control->setDataSource(source);
    }
}

}  // namespace ui
