// Which key of the store holds which part of the game. Decoding checks form, not sense.
#pragma once

#include "data/names.h"
#include "league/league.h"
#include "platform/store.h"

#include <optional>

namespace zelvor::stored {

/// The keys of the slot that `SaveSlotNumber` names.
Store::Entries encode(const League& league);
Store::Entries encode(const DefaultLeague& defaults);
Store::Entries encode(const NamePools& names);
/// The two shared keys that are single values: the mark of the first run and the last champion.
Store::Entries encodeMarks(std::optional<TeamId> NBAChampions);

bool hasSlot(const Store& store, int slot);
bool FirstRunThrough(const Store& store);

// Each gives nothing if one of its keys is absent or malformed.
std::optional<League> decodeCareer(const Store& store, int slot);
/// Only `vars` and `TeamInfo`.
std::optional<League> decodeCard(const Store& store, int slot);
std::optional<DefaultLeague> decodeDefaults(const Store& store);
std::optional<NamePools> decodeNames(const Store& store);
std::optional<TeamId> decodeChampion(const Store& store);

} // namespace zelvor::stored
