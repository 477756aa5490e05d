#pragma once

#include <string>
#include <vector>

#include "config/config_data.h"
#include "config/config_type.h"
#include "config/mab.h"

/// Chooses a value for every key and sets it on `configData.config`: a new object, or when appending the one
/// that is there. Keeps the sticky values, the experiment values and the relevance flags up to date. When it
/// throws, the keys handled so far keep their new values.
void FillConfigObject(const ConfigType& configType, ConfigData& configData, bool appendToExistingConfig,
                      bool stickyValuesFileExists, ConfigLoadTrace& configLoadTrace,
                      const MabData* mabData = nullptr);

/// A candidate drawn by weight; a player who installed an earlier version gets the first. Weights that add up
/// to nothing are made equal, for good.
Json SelectWeightedRandomValue(std::vector<PropValueSetting>& propValueSettings);

/// The text of the candidate that the bandit picks for `key`.
std::string SelectMabValue(const MabData& mabData, const std::string& key, const PropSetting& propSetting);

/// The value as the type of the key `fieldName`. Throws `std::invalid_argument` when there is no such key, or
/// the value does not convert.
Json ValueAsExpectedType(const ConfigType& configType, const std::string& fieldName, const Json& value);
