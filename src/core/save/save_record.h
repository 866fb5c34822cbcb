#pragma once

#include <memory>

namespace Pellbrook {

/// What all save records share. Callers change the fields of `Data()` in place; nothing is written until a save.
/// A record names its key (`DataName`), its stored class (`ClassName`) and its fields (`VisitStoredFields`), and is
/// listed in `SaveValue`.
template <class Record>
class SaveRecord : public std::enable_shared_from_this<Record> {
public:
    /// The record of this run: read once, on first use. A file that is damaged or cannot be read gives way to the
    /// copy that the save before kept, and failing that to a new record. Ask again each
    /// frame instead of keeping the reference, since the debug options can reset it.
    static Record& Data();

    /// Forgets the record of this run, so that the next `Data` asks the store again.
    static void Reset();

    /// Writes the whole record at once. A failure is logged and raised.
    void Save();

    /// The save for game flows: a failure (a full disk) is logged and play goes on. The changes stay in memory, and
    /// the next save of any record writes them too.
    void SaveOrPlayOn();

    /// A record may hide these to refuse what was read from a file (with `DamagedSaveError`), and to let go of
    /// things when it is forgotten.
    void OnLoaded() {}
    void OnReset() {}
};

} // namespace Pellbrook
