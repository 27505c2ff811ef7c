/*
 * Gathers the pictures with their file names and colour limits: the boards first, then pictures A
 * and B for each map and player, and the icon last.
 */
#include "tools/Art.h"

namespace art {

std::vector<Picture> drawAll()
{
    std::vector<Picture> pictures;
    for (int map = 1; map <= 2; ++map)
        pictures.push_back({QStringLiteral("board-map%1.png").arg(map), drawBoard(map), 256});
    for (int map = 1; map <= 2; ++map)
        for (int player = 1; player <= 2; ++player)
            for (char picture : {'A', 'B'})
                pictures.push_back({pieceFileName(map, player, picture), drawPiece(map, player, picture), 256});
    pictures.push_back({QStringLiteral("icon.png"), drawIcon(), 16});
    return pictures;
}

}  // namespace art
