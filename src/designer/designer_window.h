// The maze designer window: the toolbar with the size fields, "Nowy", "Otwórz",
// "Otwórz ostatni :" and "Zapisz dzieło", and while a maze is edited undo and redo, "Graj",
// "Sprawdź" and "Paleta"; the design picture in a scroll box. It maps its controls onto the
// design model, keeps every step of the design on an undo stack, and draws the cells the model
// asks to be redrawn.
#pragma once
#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>

#include "assets/image_canvas.h"
#include "designer/model/design_model.h"

struct AppContext;
class TilePalette;
class TestWindow;
class QUndoStack;
class SizeField;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class DesignImage;

class DesignerWindow : public QDialog, private DesignView {
  Q_OBJECT
 public:
  explicit DesignerWindow(AppContext& app, QWidget* parent = nullptr);
  // The palette is created after the designer; the program hands it over once it exists.
  void setTilePalette(TilePalette* palette) { palette_ = palette; }
  // "Graj" plays the design in the test phase, whose window the program hands over too.
  void setTestWindow(TestWindow* testWindow) { testWindow_ = testWindow; }

  DesignModel& model() { return model_; }
  const QImage& designPicture() const { return picture_; }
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

  // Ends the step in progress (a click, a stroke, a quota change, a new maze or a load): what it
  // changed becomes one step on the undo stack. Nothing changed, nothing is added.
  void finishStep();
  // Undo and redo of one step: puts the design before or after it back and shows it.
  void showStep(const DesignEdit& edit, bool redo);
  // The problems of the design in Polish, one line each, as "Sprawdź" lists them.
  QStringList designProblems() const;
  // Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y and Ctrl+S, also when they are pressed in the palette; true
  // when the key was one of them.
  bool editShortcut(QKeyEvent* event);

  void drawTile(PictureList list, int left, int top, int image);

  // The window's close control and the closing steps end here.
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Runs a game of the test phase while the designer waits, the palette out of its way.
  void inTestPhase(const std::function<void()>& game);
  void setInitialState();
  void startDesigning();  // the new-maze step, after "Nowy" or a load
  void loadDesign(const QString& fileName);
  void showIdleToolbar();
  bool leaveAllowed();
  void setOuterSize(int width, int height);
  void setEditingTools(bool shown);

  // DesignView
  void newPicture(std::uint8_t maxX, std::uint8_t maxY) override;
  void Reload(std::uint8_t firstX, std::uint8_t lastX, std::uint8_t firstY,
              std::uint8_t lastY) override;

  AppContext& app_;
  TilePalette* palette_ = nullptr;
  TestWindow* testWindow_ = nullptr;
  QUndoStack* undoStack_ = nullptr;
  DesignSnapshot shown_;  // the design as the last finished step left it
  bool editing_ = false;  // a maze is open for editing
  bool playing_ = false;  // "Graj" is running a game
  DesignModel model_;
  QImage picture_;
  ImageCanvas canvas_;
  bool hidingToolbar_ = false;
  QString recordError_;  // shown once, not at every activation
  QSize outerSize_{640, 95};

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
  DesignImage* designImage = nullptr;
};
