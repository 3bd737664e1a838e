// The chooser of mazes: the sets read from their folders, each maze with its picture and records,
// and the fresh mazes of "Losuj".
#include "chooser/maze_chooser.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

#include "desktop/app_context.h"
#include "desktop/widget_style.h"
#include "drawing/board_drawing.h"
#include "desktop/background_task.h"
#include "desktop/user_settings.h"
#include "maze/maze_file.h"
#include "testphase/maze_sets.h"
#include "testphase/play_progress.h"
#include "testphase/play_settings.h"
#include "testphase/test_window.h"

namespace {

// Shows the mazes as a tree, a row for each set with its mazes beneath, and starts the chosen one
// in the test window. fill rebuilds the tree from the disk, the settings and the record of wins,
// and the rows themselves carry the paths that the buttons later act on. Fresh mazes take another
// way: generate hands a request to the background task, whose result comes back through
// showGenerated and stays in generated_ for playing and saving. updateButtons brings the buttons
// into line with the current row and the running task.
const QString kOwnFoldersKey = QStringLiteral("chooser/folders");
// A maze's row holds its file path under this role and a set's row holds nothing there, which is
// how the two are told apart.
constexpr int kPathRole = Qt::UserRole;
constexpr int kIdeaRole = Qt::UserRole + 2;  // (UserRole + 1: a set's folder)
constexpr int kPictureWidth = 96, kPictureHeight = 64;

// The order is that of the header labels, and the loops from SizeColumn to ParColumn rely on those
// columns being neighbours.
enum Column { TitleColumn, SizeColumn, WonColumn, TicksColumn, ParColumn };

// The sizes "Losuj" offers, in cells with the border.
struct FreshSize {
  int width, height;
};
// The size list is filled from this table in order, and generate uses the chosen position as an
// index into it.
constexpr FreshSize kFreshSizes[] = {{20, 12}, {30, 16}, {40, 22}};

}  // namespace

MazeChooser::MazeChooser(AppContext& app, TestWindow& testWindow, QWidget* parent)
    : QDialog(parent), app_(app), testWindow_(testWindow) {
  setObjectName(QStringLiteral("mazeChooser"));
  setWindowTitle(QStringLiteral("Labirynty"));
  resize(640, 520);
  // The controls must exist before they are laid out and connected, so these three calls keep
  // their order.
  makeControls();
  layOutControls();
  connectControls();
}

void MazeChooser::makeControls() {
  list = new QTreeWidget(this);
  list->setObjectName(QStringLiteral("mazeList"));
  list->setColumnCount(5);
  list->setHeaderLabels({QStringLiteral("Labirynt"), QStringLiteral("Rozmiar"),
                         QStringLiteral("Wygrana"), QStringLiteral("Twoje ticki"),
                         QStringLiteral("Par")});
  list->setIconSize(QSize(kPictureWidth, kPictureHeight));
  list->setRootIsDecorated(true);
  // A maze's row is taller than a set's, with its picture and a title of two lines or more.
  list->setUniformRowHeights(false);
  list->setWordWrap(true);  // an idea longer than the column goes on in the next line
  list->header()->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
  list->header()->setStretchLastSection(false);

  playButton = new QPushButton(QStringLiteral("Graj"), this);
  playButton->setObjectName(QStringLiteral("playChosenButton"));
  watchButton = new QPushButton(QStringLiteral("Obejrzyj najlepszy"), this);
  watchButton->setObjectName(QStringLiteral("watchBestButton"));
  addFolderButton = new QPushButton(QStringLiteral("Dodaj folder"), this);
  addFolderButton->setObjectName(QStringLiteral("addFolderButton"));
  removeFolderButton = new QPushButton(QStringLiteral("Usuń folder"), this);
  removeFolderButton->setObjectName(QStringLiteral("removeFolderButton"));

  sizeChooser = new QComboBox(this);
  sizeChooser->setObjectName(QStringLiteral("freshSize"));
  for (const FreshSize& size : kFreshSizes)
    sizeChooser->addItem(QStringLiteral("%1 × %2").arg(size.width).arg(size.height));
  sizeChooser->setToolTip(QStringLiteral("Rozmiar nowego labiryntu"));
  difficultyChooser = new QSpinBox(this);
  difficultyChooser->setObjectName(QStringLiteral("freshDifficulty"));
  difficultyChooser->setRange(1, 5);
  difficultyChooser->setPrefix(QStringLiteral("trudność "));
  generateButton = new QPushButton(QStringLiteral("Losuj"), this);
  generateButton->setObjectName(QStringLiteral("generateButton"));
  saveGeneratedButton = new QPushButton(QStringLiteral("Zapisz wylosowany"), this);
  saveGeneratedButton->setObjectName(QStringLiteral("saveGeneratedButton"));
  // Enabled by showGenerated once there is a maze to save.
  saveGeneratedButton->setEnabled(false);
  generateState = new QLabel(this);
  generateState->setObjectName(QStringLiteral("generateState"));
  // Shown only when the record of wins could not be read, so that no ✔ missing goes unexplained.
  progressProblem = new QLabel(this);
  progressProblem->setObjectName(QStringLiteral("progressProblem"));
  progressProblem->setWordWrap(true);
  progressProblem->setStyleSheet(QStringLiteral("color: #a00000"));
  progressProblem->hide();
  mazeIdea = new QLabel(this);
  mazeIdea->setObjectName(QStringLiteral("mazeIdea"));
  mazeIdea->setWordWrap(true);
  // In a dialog, Enter would otherwise press one of these buttons; here it belongs to the chosen
  // maze, see keyPressEvent.
  for (QPushButton* button : {playButton, watchButton, addFolderButton, removeFolderButton,
                              generateButton, saveGeneratedButton})
    button->setAutoDefault(false);
}

void MazeChooser::layOutControls() {
  auto* rows = new QVBoxLayout(this);
  rows->addWidget(progressProblem);
  rows->addWidget(list);
  rows->addWidget(mazeIdea);
  auto* mazeRow = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{playButton, watchButton, addFolderButton,
                                                    removeFolderButton})
    mazeRow->addWidget(w);
  mazeRow->addStretch();
  rows->addLayout(mazeRow);
  auto* freshRow = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{sizeChooser, difficultyChooser,
                                                    generateButton, saveGeneratedButton})
    freshRow->addWidget(w);
  freshRow->addWidget(generateState, 1);
  rows->addLayout(freshRow);
}

void MazeChooser::connectControls() {
  // updateButtons asks the task whether it is running, so the task has to be there before the list
  // is first filled.
  task_ = new BackgroundTask(this);
  // "Zapisz wylosowany" stays disabled after a failure, since generate switched it off at the
  // start.
  connect(task_, &BackgroundTask::failed, this, [this](const QString& message) {
    generateState->setText(QStringLiteral("Nie udało się wylosować labiryntu: ") + message);
    generateButton->setEnabled(true);
  });

  // A set's row has no path, so a double click there just opens or folds it.
  connect(list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    if (!mazePathOf(item).isEmpty()) playChosen();
  });
  connect(list, &QTreeWidget::currentItemChanged, this, &MazeChooser::updateButtons);
  connect(playButton, &QPushButton::clicked, this, &MazeChooser::playChosen);
  connect(watchButton, &QPushButton::clicked, this, &MazeChooser::watchBest);
  connect(addFolderButton, &QPushButton::clicked, this, &MazeChooser::addFolder);
  connect(removeFolderButton, &QPushButton::clicked, this, &MazeChooser::removeFolder);
  connect(generateButton, &QPushButton::clicked, this, &MazeChooser::generate);
  connect(saveGeneratedButton, &QPushButton::clicked, this, &MazeChooser::saveGenerated);
}

// The task, a child of the chooser, stops the generator and waits for it as the chooser goes.
MazeChooser::~MazeChooser() = default;

bool MazeChooser::generating() const { return task_->running(); }

// Gives an empty string both for no item and for a set's row, so callers need one test for "no
// maze chosen".
QString MazeChooser::mazePathOf(const QTreeWidgetItem* item) {
  return item ? item->data(TitleColumn, kPathRole).toString() : QString();
}

// Read from the settings at each call, so there is no second copy to keep in step.
QStringList MazeChooser::ownFolders() const {
  return userSettings::value(kOwnFoldersKey).toStringList();
}

void MazeChooser::open() {
  // On the first maze not won yet, never on the one chosen last time: that one may have been won
  // since.
  fill(QString());
  // Qt applies the modality when a window is shown, so it is set before show().
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  list->setFocus();
  // In sight however far down the list it is, once the list has its size.
  if (QTreeWidgetItem* current = list->currentItem()) list->scrollToItem(current);
}

// The path is copied out of the current row before fill clears the list and deletes that row.
void MazeChooser::refresh() { fill(mazePathOf(list->currentItem())); }

// Rebuilds the whole list and then chooses a row: the maze whose path is `chosen` if it is still
// listed. An empty `chosen` matches no row, because each maze's row has a path, and so leads to
// the search for a maze not won yet.
void MazeChooser::fill(const QString& chosen) {
  list->clear();
  QString refused;
  // Loaded once here and passed to addSet, so the whole list is built from one state of the
  // record.
  const ProgressStore store = playProgress::load(refused);
  showProgressProblem(refused);
  const QDir root(app_.names.mazeFolder);
  // The mazes right in the maze folder, then the sets in name order, then the player's folders.
  if (!root.entryList({QStringLiteral("*.maz")}, QDir::Files).isEmpty())
    addSet(store, root.absolutePath(), QStringLiteral("Labirynty"), false);
  // A subfolder that isMazeSet turns down gets no row.
  for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                            QDir::Name | QDir::IgnoreCase)) {
    const QString folder = root.absoluteFilePath(name);
    if (isMazeSet(QDir(folder))) addSet(store, folder, name, false);
  }
  // The player's folders are added without the isMazeSet test, so one that holds no mazes any more
  // still has a row from which it can be removed.
  for (const QString& folder : ownFolders()) addSet(store, folder, QDir(folder).dirName(), true);

  QTreeWidgetItem* current = nullptr;
  for (int s = 0; s < list->topLevelItemCount() && !current; ++s) {
    QTreeWidgetItem* set = list->topLevelItem(s);
    for (int m = 0; m < set->childCount(); ++m)
      if (mazePathOf(set->child(m)) == chosen) current = set->child(m);
  }
  // Otherwise the first maze not won yet; with every maze won, the first one.
  QTreeWidgetItem* firstMaze = nullptr;
  // firstMaze is noted on the way, so that the same pass also finds the row to fall back on.
  for (int s = 0; s < list->topLevelItemCount() && !current; ++s) {
    QTreeWidgetItem* set = list->topLevelItem(s);
    for (int m = 0; m < set->childCount() && !current; ++m) {
      if (!firstMaze) firstMaze = set->child(m);
      if (set->child(m)->text(WonColumn).isEmpty()) current = set->child(m);
    }
  }
  if (!current) current = firstMaze;
  // With no maze listed at all there is no row to choose, and updateButtons below disables playing
  // and watching.
  if (current) {
    // Sets start folded, so the chosen maze's set is opened to bring its row into view.
    current->parent()->setExpanded(true);
    list->setCurrentItem(current);
  }
  // The title column is left out because it stretches over the width that these leave.
  for (int column = SizeColumn; column <= ParColumn; ++column) list->resizeColumnToContents(column);
  // Called here as well as on a change of row, since an empty list has no row to choose and the
  // buttons must still be set.
  updateButtons();
}

void MazeChooser::showProgressProblem(const QString& refused) {
  progressProblem->setVisible(!refused.isEmpty());
  // The old text may stay in the label, as the line above has just hidden it.
  if (refused.isEmpty()) return;
  // With 3 wins waiting the message gains "Wygrane z tej sesji (3) czekają w pamięci."; with none
  // that sentence is left out.
  const int waiting = playProgress::waitingWins();
  progressProblem->setText(
      QStringLiteral("Nie można odczytać zapisanych wygranych, więc znaczki ✔ i ticki mogą być "
                     "niepełne.") +
      (waiting > 0 ? QStringLiteral(" Wygrane z tej sesji (%1) czekają w pamięci.").arg(waiting)
                   : QString()) +
      QStringLiteral("\n") + refused);
  progressProblem->setToolTip(refused);
}

// Adds one set's row and a row below it for each maze file. Titles, ideas and pars are looked up
// by the file's name without ".maz", and a maze missing from those texts is listed all the same.
void MazeChooser::addSet(const ProgressStore& store, const QString& folderPath,
                         const QString& fallbackTitle, bool own) {
  const QDir folder(folderPath);
  const SetTexts texts = readSetTexts(folder);
  const QString setTitle = texts.title.isEmpty() ? fallbackTitle : texts.title;
  const QHash<QString, QString>& titles = texts.titles;
  const QHash<QString, QString>& pars = texts.pars;

  auto* set = new QTreeWidgetItem(list, {own ? setTitle + QStringLiteral(" (twój folder)")
                                             : setTitle});
  // Kept as an absolute path because updateButtons and removeFolder look it up in the saved
  // folders, which addFolder stores in that form.
  set->setData(TitleColumn, kPathRole + 1, folder.absolutePath());
  set->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  int won = 0;
  const QStringList mazes = mazesIn(folder);
  for (const QString& file : mazes) {
    const QString path = folder.absoluteFilePath(file);
    // Takes off just the last suffix: "01.cave.maz" is looked up as "01.cave".
    const QString name = QFileInfo(file).completeBaseName();
    std::string bytes;
    FileError error;
    MazeFile maze;
    // Parsing is tried only after a successful read, so `error` tells of the step that failed.
    const bool read = readWholeFile(path.toStdString(), bytes, error, kMaxMazeFileBytes) &&
                      parseMaze(bytes, path.toStdString(), maze, error);
    auto* item = new QTreeWidgetItem(set);
    item->setData(TitleColumn, kPathRole, path);
    item->setToolTip(TitleColumn, path);
    // The title over the idea the maze is built around, or else over the file's name; the idea
    // whole is shown below the list while the maze is chosen.
    const QString title = titles.value(name), idea = texts.ideas.value(name);
    // With a title and no idea the row reads "title", then the file's name below it; with no title
    // it is the file's name alone.
    item->setText(TitleColumn, title.isEmpty() ? name
                                               : title + QStringLiteral("\n") +
                                                     (idea.isEmpty() ? name : idea));
    item->setData(TitleColumn, kIdeaRole, idea);
    // A file that cannot be read or parsed keeps its row, with the reason as a tooltip. It counts
    // in the set's total but not among the won.
    if (!read) {
      item->setText(SizeColumn, QStringLiteral("błąd"));
      item->setToolTip(SizeColumn, QString::fromStdString(error.polish));
      continue;
    }
    item->setIcon(TitleColumn, QIcon(pictureOf(bytes)));
    // maxX and maxY are the last indices, counted from 0: 19 and 11 are shown as "20 × 12".
    item->setText(SizeColumn, QStringLiteral("%1 × %2").arg(maze.maxX + 1).arg(maze.maxY + 1));
    // The record is asked by the maze's contents, the settings by its path. Either one earns the
    // ✔, but just the record knows the ticks, so a won maze can have an empty ticks column.
    const std::optional<std::uint32_t> best = store.bestTicks(bytes);
    if (best || playSettings::won(path)) {
      item->setText(WonColumn, QStringLiteral("✔"));
      item->setForeground(WonColumn, QColor(0, 128, 0));
      ++won;
    }
    if (best) item->setText(TicksColumn, QString::number(*best));
    item->setText(ParColumn, pars.value(name));
    for (int column = SizeColumn; column <= ParColumn; ++column)
      item->setTextAlignment(column, Qt::AlignCenter);
  }
  // Three wins in a set of twelve files show as "3/12".
  set->setText(WonColumn, QStringLiteral("%1/%2").arg(won).arg(mazes.size()));
  set->setTextAlignment(WonColumn, Qt::AlignCenter);
}

// The maze drawn with the game's own tile pictures, each scaled down to a few pixels.
QPixmap MazeChooser::pictureOf(const std::string& mazeBytes) {
  // The key is made from the contents and not the path, so the same maze in two folders is drawn
  // once, and refilling the list does not draw it again.
  const QString key = QString::fromStdString(mazeContentKey(mazeBytes));
  if (const auto found = pictures_.constFind(key); found != pictures_.constEnd()) return *found;
  MazeFile maze;
  std::string error;
  if (!parseMaze(mazeBytes, "", maze, error)) return QPixmap();
  const int columns = maze.maxX + 1, rows = maze.maxY + 1;
  // The largest whole number of pixels per cell that fits the frame, at most 6 and at least 1. For
  // 20 × 12 cells, 96 / 20 = 4 and 64 / 12 = 5, so a cell is 4 pixels and the picture 80 × 48. The
  // lower limit matters beyond 96 columns or 64 rows, where the division gives 0.
  const int cell = std::max(1, std::min({kPictureWidth / columns, kPictureHeight / rows, 6}));
  QImage picture(columns * cell, rows * cell, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      const std::uint8_t code = maze.grid.at(x, y);
      // cell lies between 1 and 6, below the factor 8, so no two pairs share a key: code 3 at 4
      // pixels gives 28. A wider cell limit needs a larger factor.
      const int tileKey = code * 8 + cell;
      auto tile = tiles_.constFind(tileKey);
      if (tile == tiles_.constEnd()) {
        const CellPicture shown = boardPicture(code);
        const QImage* full = app_.pictures.picture(shown.list, shown.index);
        QImage small(cell, cell, QImage::Format_RGB32);
        // The tile stays white when the lists do not hold its picture, as after a loading that
        // stopped early.
        small.fill(Qt::white);
        if (full)
          small = full->scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
        tile = tiles_.insert(tileKey, small);
      }
      painter.drawImage(x * cell, y * cell, *tile);
    }
  }
  // The painter must let go of `picture` before it is drawn into the frame.
  painter.end();
  // Every picture in a frame of the same size, so that the titles beside them line up.
  QImage framed(kPictureWidth, kPictureHeight, QImage::Format_ARGB32);
  framed.fill(Qt::transparent);
  // Centred: an 80 × 48 picture starts at (8, 8) of the 96 × 64 frame. The unnamed painter ends
  // with this statement, so the frame is finished when the pixmap is made from it.
  QPainter(&framed).drawImage((kPictureWidth - picture.width()) / 2,
                              (kPictureHeight - picture.height()) / 2, picture);
  const QPixmap pixmap = QPixmap::fromImage(framed);
  pictures_.insert(key, pixmap);
  return pixmap;
}

// Sets the buttons and the idea text for the current row, which may be a maze, a set or none.
// Reads the maze's file again each time, because its best replay is found by its contents.
void MazeChooser::updateButtons() {
  const QTreeWidgetItem* item = list->currentItem();
  const QString path = mazePathOf(item);
  playButton->setEnabled(!path.isEmpty());
  mazeIdea->setText(item ? item->data(TitleColumn, kIdeaRole).toString() : QString());
  bool hasBest = false;
  if (!path.isEmpty()) {
    std::string bytes;
    FileError error;
    // Not shown from here: fill has already put the same kind of problem above the list.
    QString refused;
    if (readWholeFile(path.toStdString(), bytes, error, kMaxMazeFileBytes))
      hasBest = QFileInfo::exists(
          QString::fromStdString(playProgress::load(refused).bestReplayPath(bytes)));
  }
  watchButton->setEnabled(hasBest);
  // A maze's row leads to its set; a set's row has no parent and stands for itself; no row stays
  // null.
  const QTreeWidgetItem* set = item && item->parent() ? item->parent() : item;
  const QString folder = set ? set->data(TitleColumn, kPathRole + 1).toString() : QString();
  // The sets from the maze folder are not in the saved list, so for them the button is off.
  removeFolderButton->setEnabled(!folder.isEmpty() && ownFolders().contains(folder));
  // Moving through the list while a maze is being generated must not switch the button back on.
  generateButton->setEnabled(!generating());
}

// Enter plays the chosen maze. On a set's row, and for other keys such as Escape, the dialog's own
// handling goes on.
void MazeChooser::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      !mazePathOf(list->currentItem()).isEmpty()) {
    playChosen();
    return;
  }
  QDialog::keyPressEvent(event);
}

void MazeChooser::playChosen() {
  const QString path = mazePathOf(list->currentItem());
  if (path.isEmpty()) return;
  // close() hides the chooser without deleting it, so the object stays usable and can be opened
  // again.
  close();
  testWindow_.setWindowModality(Qt::ApplicationModal);
  testWindow_.show();
  testWindow_.raise();
  testWindow_.openMazeFile(path);
}

// Both files are read before the chooser closes, so a failure is reported with the list still
// open.
void MazeChooser::watchBest() {
  const QString path = mazePathOf(list->currentItem());
  if (path.isEmpty()) return;
  std::string maze, replay;
  FileError error;
  QString refused;
  const ProgressStore store = playProgress::load(refused);
  // The maze comes first because the replay's path is worked out from its bytes; if that read
  // fails, the replay is not tried.
  if (!readWholeFile(path.toStdString(), maze, error, kMaxMazeFileBytes) ||
      !readWholeFile(store.bestReplayPath(maze), replay, error)) {
    if (app_.dialogs) app_.dialogs->error(this, QString::fromStdString(error.polish));
    return;
  }
  close();
  testWindow_.setWindowModality(Qt::ApplicationModal);
  testWindow_.show();
  testWindow_.raise();
  testWindow_.watchReplay(maze, path, replay);
}

// The list is refilled before the warning appears, so behind the message it already shows the
// folders as the settings now hold them.
void MazeChooser::saveOwnFolders(const QStringList& folders) {
  const QString warning = userSettings::setValue(kOwnFoldersKey, folders);
  refresh();
  if (!warning.isEmpty() && app_.dialogs) app_.dialogs->error(this, warning);
}

void MazeChooser::addFolder() {
  if (!app_.dialogs) return;
  // The player points at a folder by picking any maze in it; the file itself is not opened.
  const QString maze = app_.dialogs->getOpenFileName(this, app_.names.saveFolder(),
                                                     QStringLiteral("Maze (*.maz)"),
                                                     QStringLiteral("maz"));
  if (maze.isEmpty()) return;
  const QString folder = QFileInfo(maze).absolutePath();
  QStringList folders = ownFolders();
  // A folder already listed is not added twice, but the list is still read again, which picks up
  // new files in it.
  if (!folders.contains(folder)) folders << folder;
  saveOwnFolders(folders);
}

void MazeChooser::removeFolder() {
  QTreeWidgetItem* item = list->currentItem();
  const QTreeWidgetItem* set = item && item->parent() ? item->parent() : item;
  if (!set) return;
  QStringList folders = ownFolders();
  // Takes the folder off the saved list and leaves its files alone. If the chosen maze goes with
  // it, fill moves on to the first one not won.
  folders.removeAll(set->data(TitleColumn, kPathRole + 1).toString());
  saveOwnFolders(folders);
}

void MazeChooser::generate() {
  // One generator at a time; a call during a run changes nothing.
  if (generating()) return;
  // A size list with nothing chosen answers -1, which is taken as the first size.
  const FreshSize size = kFreshSizes[std::max(0, sizeChooser->currentIndex())];
  // The first fresh maze of a run takes its seed from the clock, the next ones count on.
  if (!seeded_) {
    // Without dialogs there is no clock to ask, so the seeds of such a run start at 1.
    nextSeed_ = app_.dialogs ? app_.dialogs->clockSeed() : 1;
    seeded_ = true;
  }
  GeneratorRequest request;
  request.seed = nextSeed_++;
  request.width = size.width;
  request.height = size.height;
  request.difficulty = difficultyChooser->value();
  generateState->setText(QStringLiteral("Szukam labiryntu do wygrania…"));
  generateButton->setEnabled(false);
  // The maze found before can no longer be saved from here on, as the result of this run will
  // replace it.
  saveGeneratedButton->setEnabled(false);
  // The task works on its own copy of the request and touches no widget. What does touch them is
  // in the function it returns, which carries the finished maze to showGenerated.
  task_->start([this, request](BackgroundTask::Control& control) -> std::function<void()> {
    // The cancel flag lets the task stop a search that is still going.
    GeneratedMaze made = generateMaze(request, &control.cancel);
    return [this, made = std::move(made)]() mutable { showGenerated(std::move(made)); };
  });
}

void MazeChooser::showGenerated(GeneratedMaze made) {
  // A search that found nothing is stored too, so generated_.found speaks of the latest run and
  // saveGenerated can rely on it.
  generated_ = std::move(made);
  generateButton->setEnabled(true);
  if (!generated_.found) {
    generateState->setText(QString::fromStdString(generated_.whyPolish));
    return;
  }
  generateState->setText(QStringLiteral("Wylosowany: trudność %1, wygrana w %2 tickach")
                             .arg(generated_.difficulty)
                             .arg(generated_.win.ticks.value_or(0)));
  saveGeneratedButton->setEnabled(true);
  // A chooser closed in the meantime keeps the maze for "Zapisz wylosowany" and plays nothing.
  if (isVisible()) playGenerated();
}

void MazeChooser::playGenerated() {
  close();
  // The maze has no file yet, so it is handed over as text, with a name to stand in for the path.
  testWindow_.playMazeText(generated_.mazeText, QStringLiteral("wylosowany labirynt"));
}

void MazeChooser::saveGenerated() {
  // Needs a found maze as well as dialogs, because generated_ holds nothing to save before the
  // first success.
  if (!app_.dialogs || !generated_.found) return;
  QString file = app_.dialogs->getSaveFileName(this, app_.names.saveFolder(),
                                               QStringLiteral("Maze (*.maz)"),
                                               QStringLiteral("maz"));
  if (file.isEmpty()) return;
  // "cave" becomes "cave.maz", while "CAVE.MAZ" is kept as typed.
  if (!file.endsWith(QStringLiteral(".maz"), Qt::CaseInsensitive)) file += QStringLiteral(".maz");
  // The name surely ends in the four characters of ".maz" by now, in whatever case, so cutting
  // them is right: "cave.maz" gives "cave.in" beside it.
  const QString replay = file.left(file.size() - 4) + QStringLiteral(".in");
  FileError error;
  // A pair: both files replaced, or neither.
  if (!writeFilesReplacing({{file.toStdString(), generated_.mazeText},
                            {replay.toStdString(), formatReplay(generated_.win, "winning game")}},
                           error)) {
    app_.dialogs->error(this, QString::fromStdString(error.polish));
    return;
  }
  generateState->setText(QStringLiteral("Zapisany: ") + file);
}
