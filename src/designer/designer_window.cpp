#include "designer/designer_window.h"

#include "app/app_context.h"

TForm1proj::TForm1proj(AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setWindowTitle(QStringLiteral("Projekt"));
}
