// The game's own work, each step as a player sets it off: a roll press that
// wins nothing, the steps of a press that wins (all but the winner message,
// which waits for the player), New Game and a change of board. The repaint
// that follows each of them comes later, from Qt's update timer; what a whole
// window's repaint costs is measured on its own.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

#include "game/Dice.h"
#include "game/Module1.h"
#include "game/RollSteps.h"
#include "game/TobrelMain.h"

namespace {

// Always the same draw: r = 0 rolls 1, r just below 1 rolls the base.
class FixedRandom : public tobrel::RandomSource {
public:
    explicit FixedRandom(float r) : r_(r) {}
    void reseed() override {}
    float next() override { return r_; }

private:
    float r_;
};

// A board that only counts what the steps ask of it.
class CountingBoard : public tobrel::RaceBoard {
public:
    void setPieceShown(const tobrel::PieceBox &, bool) override { ++calls; }
    void setScoreText(const char *, const std::string &text) override { calls += static_cast<long>(text.size()); }
    void showWinner(const char *) override { ++calls; }
    void resetBoard() override { ++calls; }
    long calls = 0;
};

struct ShownWindow {
    explicit ShownWindow(float r)
        : window(std::make_unique<TobrelMain>(std::make_unique<FixedRandom>(r)))
    {
        window->show();
        QApplication::processEvents();
    }
    template <class T>
    T *find(const char *name) const { return window->findChild<T *>(QString::fromLatin1(name)); }
    std::unique_ptr<TobrelMain> window;
};

void resetGame()
{
    tobrel::Module1() = {};
    tobrel::Module1().currentTurn = 1;
    tobrel::Module1().randomBase = std::int64_t{3};
}

// "Player1 Roll" on map 1: both movers go one square; never a win.
void PressWithoutWin(benchmark::State &state)
{
    resetGame();
    ShownWindow shown(0.0f);
    QPushButton *roll = shown.find<QPushButton>("Command1");
    for (auto _ : state) {
        tobrel::Module1().player1Square = 0;
        tobrel::Module1().player2Square = 0;
        roll->click();
    }
    QApplication::processEvents();
    benchmark::DoNotOptimize(tobrel::Module1().player1Square);
}
BENCHMARK(PressWithoutWin);

// The steps of a press in which player 1 wins, on a board that draws nothing.
void PressWithWinSteps(benchmark::State &state)
{
    resetGame();
    FixedRandom dice(0.999f);
    CountingBoard board;
    const auto rows = tobrel::rollRows("Command1_Click");
    tobrel::GameState &game = tobrel::Module1();
    for (auto _ : state) {
        game.player1Square = 13;
        tobrel::runPress(rows, game, dice, board);
    }
    benchmark::DoNotOptimize(board.calls);
}
BENCHMARK(PressWithWinSteps);

// File, New Game: every piece back, the four scores 0.
void NewGame(benchmark::State &state)
{
    resetGame();
    ShownWindow shown(0.0f);
    QAction *newGame = shown.find<QAction>("MenuNewgame");
    for (auto _ : state) {
        newGame->trigger();
    }
    QApplication::processEvents();
}
BENCHMARK(NewGame);

// Options, Maps: one change of board, alternating between the two.
void MapsSwitch(benchmark::State &state)
{
    resetGame();
    ShownWindow shown(0.0f);
    QAction *maps[] = {shown.find<QAction>("map2"), shown.find<QAction>("map1")};
    int next = 0;
    for (auto _ : state) {
        maps[next]->trigger();
        next ^= 1;
    }
    QApplication::processEvents();
}
BENCHMARK(MapsSwitch);

// One repaint of the whole window on map 1, its start pieces on the board.
void FullRepaint(benchmark::State &state)
{
    resetGame();
    ShownWindow shown(0.0f);
    for (auto _ : state)
        shown.window->repaint();
}
BENCHMARK(FullRepaint);

// The offscreen platform warns at every change of board; the figures matter here.
QtMessageHandler standardHandler = nullptr;

void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("does not support propagateSizeHints")))
        standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(quietOffscreenWarnings);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
