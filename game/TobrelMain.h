#pragma once
// The game window: both boards, their roll buttons and score boxes, and the
// menus. Built from its design table; the rules live in RollSteps and the
// state in Module1.

#include <QHash>
#include <QMainWindow>
#include <memory>

#include "game/Dice.h"
#include "game/RollSteps.h"

class QAction;

class TobrelMain : public QMainWindow, private tobrel::RaceBoard {
    Q_OBJECT

public:
    explicit TobrelMain(QWidget *parent = nullptr);
    // The same window rolling with the given random numbers.
    explicit TobrelMain(std::unique_ptr<tobrel::RandomSource> dice, QWidget *parent = nullptr);
    ~TobrelMain() override;

public Q_SLOTS:
    // File
    void MenuNewgame_Click();
    void MenuQuit_Click();
    // Options
    void play1_Click();
    void play2_Click();
    void speed2_Click();
    void speed3_Click();
    void speed4_Click();
    void speed5_Click();
    void speed6_Click();
    void speed7_Click();
    void map1_Click();
    void map2_Click();
    // Help
    void Features_Click();
    void MenuHelp_Click();
    // Roll buttons
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildMenus();
    void connectHandlers();
    void Form_Load();
    void showStartPieces();
    void hideTrackPieces();

    QWidget *control(const char *name) const;
    QAction *menuItem(const char *name) const;
    void setShown(const char *name, bool shown);
    void setCaption(const char *label, const QString &caption);
    void runRollHandler(const char *handler);
    void chooseWholeBase(int base);
    void choosePlayers(int players);

    // RaceBoard
    void setPieceShown(const tobrel::PieceBox &piece, bool shown) override;
    void setScoreText(const char *scoreBox, const std::string &text) override;
    void showWinner(const char *message) override;
    void resetBoard() override;

    std::unique_ptr<tobrel::RandomSource> dice_;
    QHash<QString, QWidget *> controls_;
    QHash<QString, QAction *> menuItems_;
};
