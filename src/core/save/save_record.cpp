/*
 * Keeps one shared record of each type for the run and passes it to the serialiser under the
 * record's key. The templates are defined here rather than in the header, so they exist just for
 * the types instantiated at the end.
 */
#include "core/save/save_record.h"

#include "core/game.h"
#include "core/save/analytics_data.h"
#include "core/save/data_serializer.h"
#include "core/save/player_data.h"
#include "core/save/signboard_data.h"
#include "core/save/tutorial_data.h"

namespace Pellbrook {
namespace {

template <class Record>
struct RecordOfRun {
    std::shared_ptr<Record> Data;
};

} // namespace

template <class Record>
Record& SaveRecord<Record>::Data() {
    auto& data = Service<RecordOfRun<Record>>().Data;
    if (!data) {
        data = DataSerializer::Instance().GetDataOrRecover(Record::DataName, std::make_shared<Record>());
    }
    if (!data) { // the key's removal is pending
        data = std::make_shared<Record>();
    }
    return *data;
}

template <class Record>
void SaveRecord<Record>::Reset() {
    // The slot is emptied before `OnReset` runs, while the local pointer keeps the record alive
    // for the call.
    if (const auto data = std::exchange(Service<RecordOfRun<Record>>().Data, nullptr)) {
        data->OnReset();
    }
}

template <class Record>
void SaveRecord<Record>::Save() {
    // `shared_from_this` needs a record owned by a shared pointer, as those from `Data` are;
    // otherwise it throws.
    DataSerializer::Instance().SetData(Record::DataName, this->shared_from_this(), true);
}

template <class Record>
void SaveRecord<Record>::SaveOrPlayOn() {
    DataSerializer::Instance().SetDataOrPlayOn(Record::DataName, this->shared_from_this());
}

// A new record type needs a line here, or its calls do not link.
template class SaveRecord<AnalyticsData>;
template class SaveRecord<PlayerData>;
template class SaveRecord<TutorialData>;
template class SaveRecord<Signboard::SignboardData>;

} // namespace Pellbrook
