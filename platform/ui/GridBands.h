#pragma once

#include <QWidget>
#include <vector>

namespace ui {

class DbGrid;

// The captions of a banded grid's bands: a strip right above the column titles, each band
// spanning the columns it groups and following their widths. Captions are source texts of a
// translation context, shown in the active language.
class GridBands : public QWidget {
public:
    struct Band {
        int first;  // the first and last column of the band
        int last;
        const char* caption;
    };

    // Puts the strip above grid, in the grid's place in its parent's layout.
    static GridBands* above(DbGrid* grid, const char* context, std::vector<Band> bands);

    const std::vector<Band>& bands() const { return bands_; }
    // Where band index stands, in the strip's coordinates.
    QRect bandRect(int index) const;
    QString caption(int index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GridBands(DbGrid* grid, const char* context, std::vector<Band> bands, QWidget* parent);

    DbGrid* grid_;
    const char* context_;
    std::vector<Band> bands_;
};

}  // namespace ui
