#pragma once

#include <QObject>
#include <vector>

#include "platform/db/DataSet.h"

namespace ui {

class DataSource;

// One end of a data source: a grid, its model or a data-aware control. The source calls
// its links directly, in the order they were attached, so an exception a link throws while
// it writes pending input (UpdateData) reaches the code that posts.
class DataLink {
public:
    DataLink(const DataLink&) = delete;
    DataLink& operator=(const DataLink&) = delete;

    DataSource* dataSource() const { return source_; }
    // Detaches from the current source and attaches to source (may be null).
    void setDataSource(DataSource* source);
    // The source's dataset, null when there is none.
    db::DataSet* dataSet() const;

protected:
    DataLink() = default;
    virtual ~DataLink();

    virtual void dataEvent(db::DataEvent event, int detail) = 0;
    // The link now reaches another dataset, or none: show everything anew.
    virtual void dataSetChanged() = 0;

private:
    friend class DataSource;
    DataSource* source_ = nullptr;
};

// Links one dataset to the controls bound to it and turns its events into calls to those
// controls and into Qt signals.
//
// Lifetime: either may die first. A dataset that goes away leaves its source without one,
// and the source's links hear of it as a change of dataset.
class DataSource : public QObject, private db::DataSetObserver {
    Q_OBJECT
    Q_PROPERTY(bool autoEdit READ autoEdit WRITE setAutoEdit)

public:
    explicit DataSource(QObject* parent = nullptr);
    explicit DataSource(db::DataSet* dataSet, QObject* parent = nullptr);
    ~DataSource() override;

    db::DataSet* dataSet() const { return dataSet_; }
    void setDataSet(db::DataSet* dataSet);

    // When set (the default), a change the user makes in a control puts the dataset into
    // Edit; otherwise controls take input only while the dataset is already editing.
    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }

    // True while the dataset is in Edit or Insert state.
    bool editing() const;
    // Makes the current record take a control's change: puts the dataset into Edit when
    // autoEdit allows. False when the record cannot take it.
    bool edit();

signals:
    // Every event of the dataset, after the links have heard it. Slots must not throw.
    void dataEvent(db::DataEvent event, int detail);
    void dataSetChanged();

private:
    friend class DataLink;
    void dataSetEvent(db::DataSet& dataSet, db::DataEvent event, int detail) override;
    void dataSetDestroyed(db::DataSet&) override { setDataSet(nullptr); }
    void attach(DataLink* link);
    void detach(DataLink* link);

    db::DataSet* dataSet_ = nullptr;
    bool autoEdit_ = true;
    std::vector<DataLink*> links_;
};

}  // namespace ui
