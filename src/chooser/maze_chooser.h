// "Labirynty": the mazes to play, by set. Each maze shows a small picture of itself, its size,
// whether it was won, the player's fewest ticks and its par; Enter or a double click plays it in
// the test window, where "Dalej" goes on through the set and into the next. The sets are the
// folders with a titles.txt in the program's maze folder; the player may add folders of his own.
// "Losuj" makes a fresh maze, proven winnable, in a worker thread, and plays it.
#pragma once
#include <QDialog>
#include <QHash>
#include <QPixmap>
#include <QStringList>
#include <memory>
#include <string>

#include "game/progress.h"
#include "generate/generator.h"

struct AppContext;
class TestWindow;
class BackgroundTask;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

class MazeChooser : public QDialog {
  Q_OBJECT
 public:
  MazeChooser(AppContext& app, TestWindow& testWindow, QWidget* parent = nullptr);
  ~MazeChooser() override;  // stops a generation and waits for it

  // Shown modal, with the records read again, on the first maze not won yet.
  void open() override;
  // Reads the sets, the player's folders and the records again; the chosen maze stays chosen.
  void refresh();
  // The chosen maze: played in the test window.
  void playChosen();
  // "Obejrzyj najlepszy": the best game of the chosen maze, watched.
  void watchBest();
  // "Dodaj folder": a folder of the player's, chosen by one of its mazes; remembered.
  void addFolder();
  // "Usuń folder": the chosen folder of the player's leaves the list (its files stay).
  void removeFolder();
  // "Losuj": a fresh maze of the chosen size and difficulty, played once it is proven.
  void generate();
  bool generating() const;
  // "Zapisz wylosowany": the last fresh maze and its winning game, saved as F.maz and F.in.
  void saveGenerated();

  // The maze file of an item; empty for a set.
  static QString mazePathOf(const QTreeWidgetItem* item);

  QTreeWidget* list;
  QPushButton* playButton;
  QPushButton* watchButton;
  QPushButton* addFolderButton;
  QPushButton* removeFolderButton;
  QComboBox* sizeChooser;
  QSpinBox* difficultyChooser;
  QPushButton* generateButton;
  QPushButton* saveGeneratedButton;
  QLabel* generateState;
  // Why the record of wins could not be read; hidden when it could.
  QLabel* progressProblem;
  QLabel* mazeIdea;  // the chosen maze's idea, whole, below the list

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The constructor's parts: the controls, their rows, and what each one does.
  void makeControls();
  void layOutControls();
  void connectControls();
  // Lists the sets anew and chooses `chosen`, or when it is not listed the first maze not won.
  void fill(const QString& chosen);
  void addSet(const ProgressStore& store, const QString& folder, const QString& fallbackTitle,
              bool own);
  void showProgressProblem(const QString& refused);
  void saveOwnFolders(const QStringList& folders);
  QPixmap pictureOf(const std::string& mazeBytes);
  void updateButtons();
  void showGenerated(GeneratedMaze made);
  void playGenerated();
  QStringList ownFolders() const;

  AppContext& app_;
  TestWindow& testWindow_;
  QHash<QString, QPixmap> pictures_;  // by the maze's content key
  QHash<int, QImage> tiles_;          // a tile code's picture at the pictures' cell size
  int tileSize_ = 0;
  BackgroundTask* task_;  // makes the fresh maze
  GeneratedMaze generated_;
  std::uint32_t nextSeed_ = 0;
  bool seeded_ = false;
};
