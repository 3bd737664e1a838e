// The designer's floating tile palette with the diamond quota field.
#pragma once
#include <QWidget>

struct AppContext;
class TForm1proj;

class TForm_proj_paleta : public QWidget {
  Q_OBJECT
 public:
  TForm_proj_paleta(AppContext& app, TForm1proj& designer, QWidget* parent = nullptr);

 private:
  AppContext& app_;
  TForm1proj& designer_;
};
