#pragma once

/// What the hero's animator is showing.
enum class CharState { Start, Idle, Moving, Landing, Eating, Happy, Score, Bored, Hit, Dizzy, Dying };

/// The animator trigger of a state, which is its name in lower case. Throws for a value outside the list.
const char* TriggerOf(CharState state);
