/*
 * Builds the state on the first call; later calls share it.
 */
#include "game/Module1.h"

namespace tobrel {

GameState &Module1()
{
    static GameState state;
    return state;
}

}  // namespace tobrel
