#pragma once
// The two boards' tracks: for every square of a board the piece boxes of both
// players, with their places inside the board picture (in twips) and which of
// the two piece pictures (A or B) they show. Index 0 is the start piece,
// 1 .. trackLength the squares, and the last row the finish piece.
//
// Plain data with no toolkit in it: the game window builds its piece boxes
// from it, the rules walk it, and the art tool draws the squares under it.

#include <array>
#include <span>

namespace tobrel {

struct PieceBox {
    const char *name;
    int left;  // twips inside the board
    int top;
};

struct TrackRow {
    int square;      // 0 = start; trackLength + 1 = finish
    char picture;    // 'A' or 'B'
    PieceBox player1;
    PieceBox player2;
};

inline constexpr int twipsPerPixel = 15;
inline constexpr int pieceWidthTwips = 435;   // 29 px
inline constexpr int pieceHeightTwips = 390;  // 26 px

inline constexpr std::array<TrackRow, 15> map1Track{{
    {0, 'A', {"Picture28", 420, 5460}, {"Picture27", 1365, 5460}},
    {1, 'A', {"Picture13", 1365, 4725}, {"Picture14", 630, 4725}},
    {2, 'B', {"Picture1", 420, 3465}, {"Picture2", 1050, 3465}},
    {3, 'A', {"Picture15", 1260, 2100}, {"Picture16", 1890, 2415}},
    {4, 'B', {"Picture3", 2100, 1365}, {"Picture4", 2205, 945}},
    {5, 'A', {"Picture17", 2940, 1365}, {"Picture18", 3045, 1785}},
    {6, 'B', {"Picture5", 3885, 1575}, {"Picture6", 4515, 1575}},
    {7, 'A', {"Picture19", 4620, 2625}, {"Picture20", 5145, 2520}},
    {8, 'B', {"Picture7", 4305, 3570}, {"Picture8", 3780, 3570}},
    {9, 'A', {"Picture21", 4830, 4515}, {"Picture22", 5250, 4200}},
    {10, 'B', {"Picture9", 5985, 3990}, {"Picture10", 6090, 4410}},
    {11, 'A', {"Picture23", 6300, 3255}, {"Picture24", 6825, 3360}},
    {12, 'B', {"Picture11", 6510, 2205}, {"Picture12", 7035, 2100}},
    {13, 'A', {"Picture25", 6930, 945}, {"Picture26", 6300, 945}},
    {14, 'A', {"Picture30", 5670, 105}, {"Picture29", 7665, 630}},
}};

inline constexpr std::array<TrackRow, 24> map2Track{{
    {0, 'A', {"Picture33", 210, 4830}, {"Picture57", 945, 4935}},
    {1, 'A', {"Picture34", 840, 3990}, {"Picture58", 1470, 4095}},
    {2, 'B', {"Picture35", 1050, 3045}, {"Picture59", 1575, 3150}},
    {3, 'A', {"Picture36", 630, 2415}, {"Picture60", 1155, 2415}},
    {4, 'B', {"Picture37", 1680, 1890}, {"Picture61", 1050, 1680}},
    {5, 'A', {"Picture38", 735, 1050}, {"Picture62", 1260, 1050}},
    {6, 'B', {"Picture39", 1680, 420}, {"Picture63", 735, 420}},
    {7, 'A', {"Picture40", 2415, 1155}, {"Picture64", 2415, 315}},
    {8, 'B', {"Picture41", 3150, 630}, {"Picture65", 3150, 1050}},
    {9, 'A', {"Picture42", 4095, 1260}, {"Picture66", 3150, 1575}},
    {10, 'B', {"Picture43", 3465, 2100}, {"Picture67", 3990, 1995}},
    {11, 'A', {"Picture44", 3885, 2730}, {"Picture68", 3255, 2730}},
    {12, 'B', {"Picture45", 3360, 3360}, {"Picture69", 3885, 3465}},
    {13, 'A', {"Picture46", 4515, 3885}, {"Picture70", 3780, 4095}},
    {14, 'B', {"Picture47", 4200, 4620}, {"Picture71", 4725, 4410}},
    {15, 'A', {"Picture48", 5145, 4935}, {"Picture72", 5355, 4410}},
    {16, 'B', {"Picture49", 5880, 4830}, {"Picture73", 5670, 5250}},
    {17, 'A', {"Picture50", 6195, 4305}, {"Picture74", 6405, 4725}},
    {18, 'B', {"Picture51", 6825, 4305}, {"Picture75", 6510, 3780}},
    {19, 'A', {"Picture52", 7350, 3570}, {"Picture76", 7560, 4200}},
    {20, 'B', {"Picture53", 6720, 2730}, {"Picture77", 7350, 2625}},
    {21, 'A', {"Picture54", 6405, 1680}, {"Picture78", 6090, 2205}},
    {22, 'B', {"Picture55", 5355, 945}, {"Picture79", 6930, 945}},
    {23, 'B', {"Picture56", 6195, 210}, {"Picture80", 5460, 105}},
}};

// The track of one board (1 or 2), start and finish rows included.
constexpr std::span<const TrackRow> track(int map)
{
    return map == 1 ? std::span<const TrackRow>(map1Track) : std::span<const TrackRow>(map2Track);
}

// Number of squares between start and finish: 13 on board 1, 22 on board 2.
constexpr int trackLength(int map) { return static_cast<int>(track(map).size()) - 2; }

// The piece box of one player (1 or 2) on one board at a track index.
constexpr const PieceBox &pieceBox(int map, int player, int index)
{
    const TrackRow &row = track(map)[static_cast<std::size_t>(index)];
    return player == 1 ? row.player1 : row.player2;
}

}  // namespace tobrel
