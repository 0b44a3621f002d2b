/*
 * Implements both ends of the link protocol: links register through attach and detach, and the
 * source passes each dataset callback to its links before emitting its own signal. Destructors on
 * both sides unhook from the other.
 */
#include "DataSource.h"

#include <algorithm>

namespace ui {

DataLink::~DataLink() {
    if (source_)
        source_->detach(this);
}

void DataLink::setDataSource(DataSource* source) {
    // Setting the same source again is a no-op and triggers no refresh.
    if (source == source_)
        return;
    if (source_)
        source_->detach(this);
    source_ = source;
    if (source_)
        source_->attach(this);
    // Runs also when the new source is null, so the link can clear what it shows.
    dataSetChanged();
}

db::DataSet* DataLink::dataSet() const {
    return source_ ? source_->dataSet() : nullptr;
}

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::DataSource(db::DataSet* dataSet, QObject* parent) : QObject(parent) {
    setDataSet(dataSet);
}

DataSource::~DataSource() {
    if (dataSet_)
        dataSet_->removeObserver(this);
    dataSet_ = nullptr;
    // links_ is emptied and each source_ cleared before the link is told, so no link detaches from
    // or reads through the dying source.
    const std::vector<DataLink*> links = std::move(links_);
    for (DataLink* link : links) {
        link->source_ = nullptr;
        link->dataSetChanged();
    }
}

void DataSource::setDataSet(db::DataSet* dataSet) {
    if (dataSet == dataSet_)
        return;
    if (dataSet_)
        dataSet_->removeObserver(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->addObserver(this);
    // Walks a copy and skips links an earlier callback has detached.
    const std::vector<DataLink*> links = links_;
    for (DataLink* link : links)
        if (std::ranges::find(links_, link) != links_.end())
            link->dataSetChanged();
    emit dataSetChanged();
}

bool DataSource::editing() const {
    if (!dataSet_)
        return false;
    const db::DataSetState state = dataSet_->state();
    return state == db::DataSetState::Edit || state == db::DataSetState::Insert;
}

bool DataSource::edit() {
    if (!dataSet_ || !dataSet_->active())
        return false;
    if (editing())
        return true;
    if (!autoEdit_)
        return false;
    dataSet_->edit();
    // Reports the state edit() actually reached instead of assuming it worked.
    return editing();
}

void DataSource::dataSetEvent(db::DataSet&, db::DataEvent event, int detail) {
    // A link may detach another one (or itself) while it is told.
    const std::vector<DataLink*> links = links_;
    for (DataLink* link : links)
        if (std::ranges::find(links_, link) != links_.end())
            link->dataEvent(event, detail);
    emit dataEvent(event, detail);
}

void DataSource::attach(DataLink* link) {
    links_.push_back(link);
}

void DataSource::detach(DataLink* link) {
    std::erase(links_, link);
}

}  // namespace ui
