// The maze designer window.
#pragma once
#include <QDialog>

struct AppContext;
class TForm_proj_paleta;

class TForm1proj : public QDialog {
  Q_OBJECT
 public:
  explicit TForm1proj(AppContext& app, QWidget* parent = nullptr);
  // The palette is created after the designer; the program hands it over once it exists.
  void setPalette(TForm_proj_paleta* palette) { palette_ = palette; }

 private:
  AppContext& app_;
  TForm_proj_paleta* palette_ = nullptr;
};
