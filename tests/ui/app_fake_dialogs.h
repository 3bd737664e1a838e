// Window-test helpers: a Dialogs fake that returns scripted file names and records every
// message, and a program folder in a temporary directory with plain generated pictures.
#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/dialogs.h"
#include "app/program.h"
#include "assets/picture_lists.h"
#include "support/maze_picture.h"
#include "testphase/board_window.h"
#include "testphase/test_window.h"

#include <gtest/gtest.h>

// The answers of askText, in turn (none left: "Anuluj"), and what it asked.
struct ScriptedTexts {
  std::deque<QString> texts;
  QStringList labels;  // each question, with the value it offered after " | "
  std::optional<QString> ask(const QString& label, const QString& value) {
    labels << label + QStringLiteral(" | ") + value;
    if (texts.empty()) return std::nullopt;
    QString t = texts.front();
    texts.pop_front();
    return t;
  }
};

struct FakeDialogs : Dialogs {
  std::deque<QString> openNames;  // answers of the open dialog, in turn; empty = cancel
  QString lastOpenFolder, lastOpenFilter, lastOpenSuffix;
  int openCalls = 0;
  QStringList messages;  // information texts, in order
  QStringList errors;    // error texts, in order
  std::function<void(const QString&)> onInformation;
  std::function<void(const QString&)> onError;
  bool answer = true;
  int beeps = 0;

  QString getOpenFileName(QWidget*, const QString& folder, const QString& filter,
                          const QString& suffix) override {
    ++openCalls;
    lastOpenFolder = folder;
    lastOpenFilter = filter;
    lastOpenSuffix = suffix;
    if (openNames.empty()) return QString();
    QString name = openNames.front();
    openNames.pop_front();
    return name;
  }
  std::deque<QString> saveNames;  // answers of the save dialog, in turn; empty = cancel
  QString lastSaveFolder, lastSaveFilter, lastSaveSuffix;
  QString getSaveFileName(QWidget*, const QString& folder, const QString& filter,
                          const QString& suffix) override {
    lastSaveFolder = folder;
    lastSaveFilter = filter;
    lastSaveSuffix = suffix;
    if (saveNames.empty()) return QString();
    QString name = saveNames.front();
    saveNames.pop_front();
    return name;
  }
  void information(QWidget*, const QString& text) override {
    messages << text;
    if (onInformation) onInformation(text);
  }
  // A game's messages: recorded as the others, and closed as soon as the event loop comes round,
  // as a player pressing OK at once would.
  void inform(QWidget* parent, const QString& text, std::function<void()> closed) override {
    information(parent, text);
    QTimer::singleShot(0, [closed = std::move(closed)] {
      if (closed) closed();
    });
  }
  void error(QWidget*, const QString& text) override {
    errors << text;
    if (onError) onError(text);
  }
  QStringList questions;  // every question asked, in order; "(Nie) " before those whose default
                          // answer is "Nie"
  bool question(QWidget*, const QString& text) override {
    questions << text;
    return answer;
  }
  bool questionLosingWork(QWidget*, const QString& text) override {
    questions << QStringLiteral("(Nie) ") + text;
    return answer;
  }
  ScriptedTexts typed;
  std::optional<QString> askText(QWidget*, const QString& label, const QString& value) override {
    return typed.ask(label, value);
  }
  void beep() override { ++beeps; }
  std::uint32_t clockSeed() override {
    return 1234;
  }
};

// A distinct plain colour per picture file, so a drawn board can be told apart cell by cell.
inline void writeTestPictures(const QString& pictureFolder) {
  int n = 0;
  for (int list = 0; list < kPictureListCount; ++list) {
    for (int i = 0; i < kPicturesPerList; ++i, ++n) {
      const QString file = pictureFolder + QString::fromStdString(
                                               pictureFileName(static_cast<PictureList>(list), i));
      QDir().mkpath(file.left(file.lastIndexOf(QLatin1Char('/'))));
      QImage picture(32, 32, QImage::Format_RGB32);
      picture.fill(QColor::fromHsv((n * 37) % 360, 200, 60 + (n * 13) % 190));
      picture.save(file, "BMP");
    }
  }
}

// Lets the event loop run the game started last in `board` until it is over (its messages
// closed), as the program's own event loop would; false when it still runs after `seconds`.
inline bool waitForGameEnd(const BoardWindow& board, int seconds = 60) {
  QElapsedTimer clock;
  clock.start();
  while (board.gameRunning() && clock.elapsed() < 1000 * seconds)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  // What the end of the game set going (the test window's controls, the designer's return)
  // comes round once more.
  QCoreApplication::processEvents();
  return !board.gameRunning();
}

// A program folder with pct32/ and Maze/, and the five windows created on it.
struct ProgramFolder {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  std::unique_ptr<PebbrixProgram> program;

  ProgramFolder() {
    writeTestPictures(path() + QStringLiteral("/pct32"));
    QDir().mkpath(path() + QStringLiteral("/Maze"));
  }
  QString path() const { return dir.path(); }
  void create() { program = std::make_unique<PebbrixProgram>(path(), dialogs); }

  QString writeFile(const QString& name, const std::string& content) {
    const QString file = path() + QStringLiteral("/Maze/") + name;
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(content.data(), static_cast<qint64>(content.size()));
    return file;
  }
  QString writeMaze(const QString& name, const std::vector<std::string>& rows, int quota) {
    return writeFile(name, mazText(rows, quota));
  }
};

// A whole program in a temporary folder, its test window shown, for tests that play games.
class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No zoom chosen, no maze won: each test starts as on a first run.
    QSettings(QStringLiteral("Pebbrix"), QStringLiteral("pebbrix")).clear();
    folder.create();
    p = folder.program.get();
    testWindow = p->testWindow;
    boardWindow = p->boardWindow;
    testWindow->show();
    QCoreApplication::processEvents();  // let the window settle: activation and first paint
  }
  void TearDown() override {
    for (QTimer* t : timers) t->stop();
  }
  const World& game() { return p->app.game.world(); }
  bool waitForGameEnd(int seconds = 60) { return ::waitForGameEnd(*boardWindow, seconds); }
  // Every pass of the event loop while a game runs, `action` gets a turn.
  void duringGame(std::function<void()> action) {
    auto* timer = new QTimer(testWindow);
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [this, action] {
      if (boardWindow->gameRunning()) action();
    });
    timer->start();
    timers.push_back(timer);
  }

  ProgramFolder folder;
  PebbrixProgram* p = nullptr;
  TestWindow* testWindow = nullptr;
  BoardWindow* boardWindow = nullptr;
  std::vector<QTimer*> timers;
};
