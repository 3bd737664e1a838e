// The maze designer window: the toolbar with the size fields, "Nowy", "Otwórz",
// "Otwórz ostatni :" and "Zapisz dzieło", and while a maze is edited undo and redo, "Graj",
// "Sprawdź" and "Paleta"; below it, while editing, a strip with "Nowy", "Otwórz",
// "Zapisz jako…", the resize fields and the select and bucket tools; the design picture in a
// scroll box (1x or 2x); a status line at the bottom. It maps its controls onto the design model
// and the tools (DesignTools) and keeps every step of the design on an undo stack; the picture's
// control (DesignImage) draws the cells the model asks to be redrawn, with the selection and a
// floating paste over them.
#pragma once
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "designer/design_tools.h"
#include "designer/model/design_model.h"
#include "designer/model/design_region.h"
#include "designer/palette_window.h"
#include "game/replay.h"

struct AppContext;
class TilePalette;
class TestGames;
class QUndoStack;
class SizeField;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QComboBox;
class QToolButton;
class DesignImage;
class LiveWinCheck;

class DesignerWindow : public QDialog, public PaletteHost {
  Q_OBJECT
 public:
  explicit DesignerWindow(AppContext& app, QWidget* parent = nullptr);
  // The palette is created after the designer; the program hands it over once it exists.
  void setTilePalette(TilePalette* palette);
  // Where "Graj" and "Pokaż" play the design: the test phase, which the program hands over too.
  void setTestGames(TestGames* testGames) { testGames_ = testGames; }

  DesignModel& model() override { return model_; }
  QRect hostFrame() const override { return frameGeometry(); }
  const QImage& designPicture() const;
  AppContext& app() { return app_; }
  QUndoStack* undoStack() const { return undoStack_; }

  // Event handlers, public so that they can be driven directly.
  void onActivated();
  void shrinkToToolbar();
  void quit();
  void createMaze();
  void openMaze();
  // Opens `fileName` for editing, as "Otwórz" does once a file is chosen.
  void openMazeFile(const QString& fileName);
  void reopenLastMaze();
  void saveMaze();
  void widthChanged();
  void heightChanged();
  void widthExited();
  void heightExited();
  void pointerPressed(Qt::MouseButton button, bool shift, int x, int y);
  void pictureClicked();
  void pointerMoved(bool shift, int x, int y);
  void pointerDragged(int x, int y);  // moved with the left button held
  void pointerReleased();             // the left button let go, after a click or a drag
  void pickTile(int x, int y);        // a right press: the tile there becomes the palette's choice
  void undo();
  void redo();
  void playDesign();
  void askSolver();  // "Czy da się przejść?"
  // "Pokaż" of the solver's answer: the winning game played in the board window.
  void watchSolution(const std::string& mazeText, const QString& replayText);
  void checkDesign();
  void showPalette();
  // The last game of the design (design_games.cpp): saved as a replay, or watched again, on the
  // maze as it was played.
  void saveDesignGame();
  void watchDesignGame();
  bool hasDesignGame() const { return designGame_.has_value(); }
  // The running check of the design (live_check.cpp): after every change a short search tells
  // in the status bar whether the design can be won; its "Pokaż" plays a win it found.
  QString liveWinText() const;
  void showLiveWin();
  // "Udostępnij" (designer_share.cpp): a link to the game's web page that holds the design,
  // copied to the clipboard; its right-click sets the page's address.
  void shareDesign();
  void askPageAddress();
  QString pageAddress() const;

  // Saving while the designer stays open: Ctrl+S to the design's own file (a new design asks for
  // a name first), "Zapisz jako…" (Ctrl+Shift+S) under a new one. True when the file was written.
  bool saveDesign();
  bool saveDesignAs();
  // "Nowy" and "Otwórz" of the editing strip; both ask first when changes would be lost.
  void newDesignWhileEditing();
  // "Zmień rozmiar": the sizes of the strip's fields, new cells with the chosen tile.
  void resizeToFields();
  // The file the design is saved in; empty for a new design.
  QString designFileName() const;
  // How the test phase names the design: its file, or "nowy projekt" before the first save.
  QString designName() const;

  using Tool = DesignTools::Tool;
  void setTool(Tool tool);
  Tool tool() const { return tools_.tool(); }
  void setZoom(int zoom);  // 1 or 2
  int zoom() const;
  const CellRect& selection() const { return tools_.selection(); }
  // A paste or a moved selection that follows the pointer until it is put down.
  bool pasteFloating() const { return tools_.floating(); }
  const MazeFile& floatingRegion() const { return tools_.floatingRegion(); }
  QPoint floatingCell() const { return tools_.floatingCell(); }
  void copySelection();   // Ctrl+C
  void cutSelection();    // Ctrl+X
  void pasteClipboard();  // Ctrl+V
  void clearSelection();  // Delete: the selected cells become Empty
  void cancelFloating();  // Escape
  // The pointer on the picture, in the picture's own pixels (the zoom undone), for the tools.
  // toolPressed says whether the press is the tools' (then its move and release are too).
  bool toolPressed(Qt::MouseButton button, Qt::KeyboardModifiers mods, int x, int y);
  void toolMoved(int x, int y);
  void toolReleased(int x, int y);
  // The pointer over the picture (on false: it has left), for the status line.
  void pointerOver(bool on, int x, int y);
  QString statusText() const;

  // Ends the step in progress (a click, a stroke, a quota change, a new maze or a load): what it
  // changed becomes one step on the undo stack. Nothing changed, nothing is added.
  void finishStep() override;
  // Undo and redo of one step: puts the design before or after it back and shows it.
  void showStep(const DesignEdit& edit, bool redo);
  // The problems of the design in Polish, one line each, as "Sprawdź" lists them.
  QStringList designProblems() const;
  // The editing keys (undo, redo, the saves, Nowy and Otwórz, cut, copy, paste, Delete, Escape),
  // also when they are pressed in the palette; true when the key was one of them.
  bool editShortcut(QKeyEvent* event) override;

  // The window's close control and the closing steps end here.
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The games of the design (design_games.cpp).
  // Runs a game of the test phase while the designer waits, the palette out of its way.
  void inTestPhase(const std::function<void(std::function<void()>)>& game);
  void makeDesignGameButtons();
  // Keeps the recording of the game just over in the test phase, played on `mazeText`.
  void takeDesignGame(const std::string& mazeText);
  void forgetDesignGame();
  // Whether the last game may be saved as a replay of the design's file (asks or says why not).
  bool designGameFitsFile();
  void showDesignGameButtons();
  // The running check (live_check.cpp).
  void makeLiveWinControls();
  void makeShareButton();
  void checkDesignLive();  // the design changed: a new search, the verdict void
  void showLiveWinAnswer();
  void layoutStatusBar();
  void beep();  // through the dialogs seam, when there is one
  void setInitialState();
  void showLastFile();      // the last file's name from its record, at every activation
  void bringPaletteBack();  // designer_palette.cpp
  void startDesigning();  // the new-maze step, after "Nowy" or a load
  void loadDesign(const QString& fileName);
  // The idle toolbar's size fields, its file buttons and the last file's name.
  void setIdleControls(bool shown);
  bool leaveAllowed();
  bool discardAllowed();  // asks when there are unsaved changes; gives nothing up itself
  // Saving (design_saving.cpp).
  bool saveAllowed();     // the check of the design, "Zapisać mimo to?" when it finds faults
  bool writeDesign(const QString& name);
  void sizeToDesign();    // the window and the palette follow the design's size
  void updateTitle();
  void updateStatus();
  void syncStripFields();
  void layoutParts();
  void setOuterSize(int width, int height);
  // Undo, redo, Graj, Sprawdź, Paleta and the solver, in the toolbar while a maze is edited.
  void setEditingTools(bool shown);
  // The controls, made by the constructor in this order (designer_controls.cpp).
  void makeToolbar();
  void makeSizeFields();
  void makeFileButtons();
  void makeEditingButtons();
  void makePictureBox();
  void makeEditStrip();
  void makeResizeFields();
  void makeToolButtons();
  void makeStatusBar();

  static constexpr int kPanelHeight = 64;   // the toolbar
  static constexpr int kStripHeight = 30;   // the editing strip below the toolbar
  static constexpr int kStatusHeight = 22;  // the status line

  AppContext& app_;
  TilePalette* palette_ = nullptr;
  // The user closed the palette, and has not left the designer since: coming back to the
  // designer from the palette's own close does not bring it back.
  bool paletteDismissed_ = false;
  bool leftDesigner_ = false;
  TestGames* testGames_ = nullptr;
  QUndoStack* undoStack_ = nullptr;
  DesignSnapshot shown_;  // the design as the last finished step left it
  bool editing_ = false;  // a maze is open for editing
  std::optional<Replay> designGame_;
  std::string designGameMaze_;
  bool inTestPhase_ = false;  // a game of the design is on in the test phase: no palette
  DesignModel model_;
  bool hidingToolbar_ = false;
  QString recordError_;  // shown once, not at every activation
  bool lastFileWarned_ = false;  // the record could not be written, and the user was told
  QSize outerSize_{640, 95};
  // The design's file, by the design's saved state (its baseline): undo past a new maze or a
  // load gives the earlier design its own file back.
  QHash<const MazeFile*, QString> fileNames_;
  QString loadingName_;  // the file a load has just read, for the new-maze step
  DesignTools tools_;  // the select, move, paste and bucket tools
  bool hoverOn_ = false;
  int hoverX_ = 0, hoverY_ = 0;  // the cell under the pointer

  QFrame* toolbar = nullptr;
  QToolButton* quitButton = nullptr;
  QLabel* heightLabel = nullptr;
  SizeField* heightField = nullptr;
  QLabel* widthLabel = nullptr;
  SizeField* widthField = nullptr;
  QPushButton* newButton = nullptr;
  QPushButton* openButton = nullptr;
  QPushButton* reopenButton = nullptr;
  QLabel* lastMazeLabel = nullptr;
  QPushButton* saveButton = nullptr;
  QToolButton* undoButton = nullptr;
  QToolButton* redoButton = nullptr;
  QPushButton* playButton = nullptr;
  QPushButton* checkButton = nullptr;
  QPushButton* solveButton = nullptr;
  QPushButton* paletteButton = nullptr;
  QScrollArea* scrollBox = nullptr;
  QFrame* editStrip = nullptr;
  QPushButton* stripNewButton = nullptr;
  QPushButton* stripOpenButton = nullptr;
  QPushButton* saveAsButton = nullptr;
  QSpinBox* resizeWidthField = nullptr;
  QSpinBox* resizeHeightField = nullptr;
  QComboBox* resizeFillBox = nullptr;
  QPushButton* resizeButton = nullptr;
  QToolButton* penToolButton = nullptr;
  QToolButton* selectToolButton = nullptr;
  QToolButton* bucketToolButton = nullptr;
  QFrame* statusBar = nullptr;
  QLabel* statusLine = nullptr;
  QToolButton* zoomButton = nullptr;
  QToolButton* saveGameButton = nullptr;
  QToolButton* watchGameButton = nullptr;
  LiveWinCheck* liveCheck_ = nullptr;
  QLabel* liveWinLabel = nullptr;
  QPushButton* showLiveWinButton = nullptr;
  QPushButton* shareButton = nullptr;
  DesignImage* designImage = nullptr;
};
