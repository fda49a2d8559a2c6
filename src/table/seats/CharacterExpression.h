#pragma once

// The faces a bot's portrait shows.
enum class CharacterExpression { Idle = 0, Blinking = 1, Happy = 2, Sad = 3 };
