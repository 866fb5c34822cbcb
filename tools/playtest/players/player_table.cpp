/*
 * Fills the table that gives the autoplayer its script for a kind of component. The constructor
 * passes the table to one registering function after another, and they store their scripts through
 * Add, keyed by component type. The functions are declared here and not in a header, so a new
 * player needs both a declaration here and a call in the constructor.
 */
#include "playtest/players/player_table.h"

namespace Pellbrook::Playtest {

// Each is defined in a file of its own, beside this one.
void AddScreenPlayers(PlayerTable& table);
void AddSdkDialogPlayers(PlayerTable& table);
void AddHomePlayers(PlayerTable& table);
void AddComingPlayer(PlayerTable& table);
void AddNozzlePlayer(PlayerTable& table);
void AddRefuelingPlayer(PlayerTable& table);
void AddPrepaidPlayer(PlayerTable& table);
void AddChangePlayer(PlayerTable& table);
void AddSignboardPlayer(PlayerTable& table);
void AddGasDeliveryPlayer(PlayerTable& table);
void AddParkPlayer(PlayerTable& table);
void AddSortingPlayer(PlayerTable& table);
void AddRepairShopPlayer(PlayerTable& table);
void AddDeepCleanPlayer(PlayerTable& table);
void AddRobberyPlayer(PlayerTable& table);
void AddStorePlayer(PlayerTable& table);
void AddChangeTirePlayer(PlayerTable& table);
void AddCarWashPlayer(PlayerTable& table);
void AddWindshieldPlayer(PlayerTable& table);

// The row map is already built when this body runs, so the functions can write into it through the
// reference. Add assigns by type: a second row for the same type replaces the first.
PlayerTable::PlayerTable() {
    AddScreenPlayers(*this);
    AddSdkDialogPlayers(*this);
    AddHomePlayers(*this);
    AddComingPlayer(*this);
    AddNozzlePlayer(*this);
    AddRefuelingPlayer(*this);
    AddPrepaidPlayer(*this);
    AddChangePlayer(*this);
    AddSignboardPlayer(*this);
    AddGasDeliveryPlayer(*this);
    AddParkPlayer(*this);
    AddSortingPlayer(*this);
    AddRepairShopPlayer(*this);
    AddDeepCleanPlayer(*this);
    AddRobberyPlayer(*this);
    AddStorePlayer(*this);
    AddChangeTirePlayer(*this);
    AddCarWashPlayer(*this);
    AddWindshieldPlayer(*this);
}

} // namespace Pellbrook::Playtest
