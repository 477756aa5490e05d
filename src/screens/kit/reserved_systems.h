#pragma once

#include "foundation/bootstrap/singleton.h"

// Systems of the casual-game kit that a scene may hold, and that have no behaviour of their own.
class CollectiblesSystem : public Singleton<CollectiblesSystem> {};
class DailyGiftsSystem : public Singleton<DailyGiftsSystem> {};
class DailyQuestsSystem : public Singleton<DailyQuestsSystem> {};
class PrizeBoardSystem : public Singleton<PrizeBoardSystem> {};
class ShopSystem : public Singleton<ShopSystem> {};
class SpecialEventsSystem : public Singleton<SpecialEventsSystem> {};
class WheelOfFortuneSystem : public Singleton<WheelOfFortuneSystem> {};
