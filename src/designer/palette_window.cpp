#include "designer/palette_window.h"

#include "app/app_context.h"
#include "designer/designer_window.h"

TForm_proj_paleta::TForm_proj_paleta(AppContext& app, TForm1proj& designer, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), app_(app), designer_(designer) {}
