#pragma once

class QWidget;

namespace ui {

class DataSource;

// Binds every data-aware control inside window whose dataField property is set (as the
// window's form sets it) to source. Throws std::invalid_argument for a widget that has a
// dataField but is no data-aware control (a form that forgot to promote it).
void bindControls(QWidget* window, DataSource* source);

}  // namespace ui
