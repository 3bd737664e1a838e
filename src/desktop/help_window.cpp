// The help window. Its text is one HTML page in a text browser; the tile pictures in it are the
// ones the game draws with, taken from the picture lists loaded at start-up, so the help always
// shows what the board shows.
#include "desktop/help_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "assets/picture_lists.h"
#include "maze/tiles.h"

namespace {

// One row feeds two places: helpHtml() builds the table row from `code`, `name` and `what`, and
// the HelpWindow constructor fetches the picture by `list` and `index`. They meet only through
// tileImageName(code), so no two rows may share a code: both would name one image.
struct TileHelp {
  std::uint8_t code;
  PictureList list;
  int index;
  const char* name;
  // UTF-8, like `name`, and put into the page as HTML without escaping, so a literal < or & has to
  // be written as an entity.
  const char* what;
};

// In the order a player meets them. The animated tiles show the frame the board shows at rest.
const TileHelp kTiles[] = {
    {tile::Player, il_inn, inn::PlayerStanding, "Ty, górnik",
     "Chodzisz strzałkami albo kliknięciem; przekopujesz trawkę, zbierasz diamenty, pchasz "
     "kamienie i bomby w bok."},
    {tile::Diamond, il_dia, 15, "Diament",
     "Do zebrania: wejdź na niego. Spada i stacza się z kamieni i diamentów; spadając na ciebie, "
     "zabija."},
    {tile::ExitDoor, il_inn, inn::ClosedDoor, "Drzwi wyjścia",
     "Otwierają się, gdy zbierzesz tyle diamentów, ile trzeba; wejdź na otwarte, a wygrasz. "
     "Zamknięte można przejść. Żaden wybuch ich nie niszczy."},
    {tile::Grass, il_inn, inn::Grass, "Trawka",
     "Przekopujesz się przez nią i zostaje puste pole. Kamienie na niej leżą; lawa się w nią "
     "rozrasta."},
    {tile::Empty, il_inn, inn::Empty, "Puste pole",
     "Tu spadają kamienie, diamenty i bomby, tu chodzą motyle i diabełki."},
    {tile::Wall, il_inn, inn::Wall, "Mur",
     "Zatrzymuje wszystko. Wybuch go niszczy: ogień bomby i diabełka zostawia puste pole, "
     "wybuch motyla – diamenty."},
    {tile::BorderWall, il_inn, inn::BorderWall, "Stalowa ściana",
     "Obramowanie labiryntu: zatrzymuje wszystko i nic jej nie przebije."},
    {tile::Stone, il_inn, inn::Stone, "Kamień",
     "Spada i stacza się z kamieni i diamentów; spadając na ciebie, zabija. Można go pchnąć w bok, "
     "gdy leży na czymś, a za nim jest puste pole."},
    {tile::Bomb, il_inn, inn::Bomb, "Bomba",
     "Spada prosto w dół i wybucha, gdy na coś spadnie albo coś spadnie na nią. Wybuch odpala "
     "sąsiednie bomby. Można ją pchnąć jak kamień."},
    {tile::Butterfly, il_mot, 15, "Motyl",
     "Chodzi wzdłuż ścian, trzymając je po lewej. Dotknięty przez ciebie zabija, ale dotknięcie "
     "lawy albo kamień zrzucony na niego rozrywa go w dziewięć diamentów."},
    {tile::Devil, il_dev, 15, "Diabełek",
     "Chodzi wzdłuż ścian, trzymając je po prawej. Nie dotykaj go: wybucha ogniem. Zabij go "
     "zrzuconym kamieniem – wybuch wyrwie dziurę w murach wokół."},
    {tile::MagicWall, il_inn, inn::MagicWall, "Magiczny mur",
     "Kamień, który na niego spadnie, wypada pod nim jako diament, a diament jako kamień."},
    {tile::Lava, il_law, 15, "Lawa",
     "Rozrasta się losowo w puste pola i trawkę. Gdy nie ma już dokąd, cała zamienia się w "
     "diamenty; gdy zajmie ponad trzy piąte labiryntu – w kamienie."},
};

// helpHtml() swaps %TILES% for the table made from kTiles. It replaces every occurrence, so the
// marker must not appear in the prose; a closing parenthesis directly followed by a double quote
// would end the raw string early.
const char* const kPage = R"(
<h2>Pebbrix – pomoc</h2>
<h3>Cel gry</h3>
<p>Zbierz tyle diamentów, ile każe labirynt: liczba na czerwono w oknie testowym, obok
spowolnienia; gdy zbierzesz dość, robi się zielona, a drzwi wyjścia się otwierają. Wejdź na
otwarte drzwi, a wygrasz („Gratulacje !”). Giniesz, gdy spadnie na ciebie kamień lub diament, gdy
dotkniesz motyla albo diabełka i gdy dosięgnie cię wybuch. Każda gra kończy się napisem
„Koniec”.</p>
<h3>Pola</h3>
%TILES%
<h3>Klawisze i mysz na planszy</h3>
<table cellpadding="3">
<tr><td><b>Strzałki</b></td><td>krok w tę stronę; przytrzymana strzałka – marsz. Strzałka
naciśnięta w trakcie kroku skręca po nim.</td></tr>
<tr><td><b>Kliknięcie</b> pola</td><td>idziesz tam: najpierw w dłuższym kierunku, potem najwyżej
jeden skręt; marsz staje przy pierwszej przeszkodzie.</td></tr>
<tr><td><b>Pchnięcie</b></td><td>wejdź w bok w kamień albo bombę, która na czymś leży, gdy za nią
jest puste pole.</td></tr>
<tr><td><b>P</b> albo <b>Spacja</b></td><td>pauza i dalej (okno testowe pisze „Pauza”).</td></tr>
<tr><td><b>F5</b></td><td>od nowa: labirynt od początku, z nowym zapisem przebiegu.</td></tr>
<tr><td><b>+</b> i <b>−</b></td><td>szybciej i wolniej, także w trakcie gry.</td></tr>
<tr><td><b>H</b></td><td>podpowiedź („Podpowiedź”).</td></tr>
<tr><td><b>→</b> w pauzie powtórki</td><td>powtórka o jeden takt dalej.</td></tr>
<tr><td><b>Escape</b></td><td>wysadzasz się, gdy labiryntu nie da się już przejść.</td></tr>
<tr><td><b>Lewe górne pole</b></td><td>kliknięcie na nie, a potem strzałka, Escape albo drugie
kliknięcie, kończy grę od razu („Koniec”).</td></tr>
<tr><td><b>F1</b></td><td>ta pomoc, w oknie startowym, testowym i w projektancie.</td></tr>
</table>
<h3>Okno testowe</h3>
<table cellpadding="3">
<tr><td><b>Otwórz</b></td><td>wybierz labirynt (plik .maz); gra zaczyna się od razu.</td></tr>
<tr><td><b>Otwórz ostatni:</b></td><td>jeszcze raz ostatni labirynt (jego ścieżka stoi obok;
„wygrana” znaczy, że już go przeszedłeś).</td></tr>
<tr><td><b>Spowolnienie</b> (strzałki)</td><td>od 1 (szybko) do 40 (wolno); działa także w trakcie
gry, a klawisze zostają przy planszy.</td></tr>
<tr><td><b>Auto, 1×, 2×, 3×</b></td><td>wielkość pól planszy na ekranie. Auto (na początek):
największa, przy której cała plansza mieści się pod oknem testowym; wybór się pamięta.
Plansza większa od ekranu przesuwa się za górnikiem.</td></tr>
<tr><td><b>Dźwięk</b></td><td>dźwięk włączony albo wyłączony, od razu.</td></tr>
<tr><td><b>bmpSav</b></td><td>zapisuje planszę jako obrazek (nazwa.BMP obok nazwa.maz).</td></tr>
<tr><td><b>Dalej:</b></td><td>po wygranej: następny labirynt z tego samego folderu (Enter).</td></tr>
<tr><td><b>Zapisz przebieg</b></td><td>zapisuje ostatnią grę jako przebieg (plik .in).</td></tr>
<tr><td><b>Powtórka</b></td><td>pokazuje ostatnią grę jeszcze raz; okno testowe pisze
„Powtórka”, takt i ile ich wszystkich. Można ją zatrzymać (P), przewijać po takcie (→)
i przyspieszyć (×2, ×4; ×1 wraca do zwykłego tempa).</td></tr>
<tr><td><b>Otwórz przebieg</b></td><td>pokazuje przebieg z pliku na ostatnio wczytanym
labiryncie.</td></tr>
<tr><td><b>Labirynty</b></td><td>wybór labiryntu: zestawy od pierwszych kroków do mistrzów, przy
każdym labiryncie obrazek, wielkość, znak wygranej, twoja najkrótsza wygrana (w taktach) i par,
czyli najkrótsza znana. Enter albo dwuklik gra; <b>Obejrzyj najlepszy</b> pokazuje twoją
najlepszą grę; <b>Losuj</b> robi nowy labirynt, który na pewno da się przejść.</td></tr>
<tr><td><b>Pomoc</b></td><td>ta pomoc (albo F1).</td></tr>
<tr><td><b>Drzwi</b> (w lewym górnym rogu)</td><td>zamykają okno i przerywają trwającą
grę.</td></tr>
</table>
<h3>Projektant</h3>
<p>Wybierz pole na palecie i klikaj albo przeciągaj myszą po labiryncie (albo trzymaj Shift);
prawy przycisk bierze pole spod kursora na paletę. Ctrl+Z cofa, Ctrl+Shift+Z i Ctrl+Y ponawiają,
Ctrl+S zapisuje, <b>Graj</b> gra w labirynt od razu, <b>Sprawdź</b> mówi, co jest w nim nie
tak. Po grze dwa małe przyciski na pasku stanu zapisują jej przebieg i pokazują ją jeszcze
raz.</p>
)";

}  // namespace

// The key by which the page and the document's resources find each other: code 7 gives "tile-7"
// both in the img tag and in the URL given to addResource(). Both sides must take the name from
// here.
QString tileImageName(std::uint8_t code) {
  return QStringLiteral("tile-%1").arg(code);
}

// Needs no pictures: the HTML only names them, so they appear only in a document that has had the
// images added under those names, as the HelpWindow constructor does.
QString helpHtml() {
  QString rows = QStringLiteral("<table cellpadding=\"3\">");
  for (const TileHelp& t : kTiles) {
    // One arg() call fills the three places in a single pass, so a percent sign and digit inside a
    // tile's text stay as they are; chained calls would take them for a place. The fixed 32 by 32
    // makes the pictures equal in size whatever their own.
    rows += QStringLiteral("<tr><td><img src=\"%1\" width=\"32\" height=\"32\"></td>"
                           "<td><b>%2</b></td><td>%3</td></tr>")
                .arg(tileImageName(t.code), QString::fromUtf8(t.name), QString::fromUtf8(t.what));
  }
  rows += QStringLiteral("</table>");
  return QString::fromUtf8(kPage).replace(QStringLiteral("%TILES%"), rows);
}

// `owner` as parent together with the Qt::Window flag gives a separate window that is still the
// owner's child: it is destroyed with the owner, and showHelp() finds it among the owner's
// children. `pictures` is read only while the constructor runs.
HelpWindow::HelpWindow(const PictureLists& pictures, QWidget* owner)
    : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(QStringLiteral("Pebbrix: Pomoc"));
  text = new QTextBrowser(this);
  text->setObjectName(QStringLiteral("helpText"));
  text->setOpenLinks(false);
  // The pictures are registered before setHtml(), so they are at hand when the page that names
  // them is built. A null picture is skipped, and that tile keeps its name and description.
  for (const TileHelp& t : kTiles) {
    if (const QImage* picture = pictures.picture(t.list, t.index))
      text->document()->addResource(QTextDocument::ImageResource, QUrl(tileImageName(t.code)),
                                    *picture);
  }
  text->setHtml(helpHtml());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text);
  // At the right edge of the screen, clear of the test window and the board's left part.
  const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 800, 600);
  // Never larger than the free area: on 1024 by 600 the window becomes 620 by 600. The size has to
  // be set before move(), which reads width().
  resize(std::min(620, area.width()), std::min(760, area.height()));
  // QRect::right() is the last column inside the area, hence the + 1: for an area starting at 0
  // and 1920 wide it is 1919, and 1919 + 1 - 620 puts the left edge at 1300.
  move(area.right() + 1 - width(), area.top());
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes it, as it closes every other window the program opens on top of its own.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Without WA_DeleteOnClose this only hides the window, so the next showHelp() brings the same
    // one back.
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Runs for Escape and for the title bar's close control alike. The owner may be a widget inside a
// window, so its window() is what gets activated.
void HelpWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Back to the window it belongs to, as a window manager would: without one the keys would go
  // nowhere (and a running game, which the test window passes them on to, would not get them).
  if (QWidget* owner = parentWidget()) owner->window()->activateWindow();
}

// One help window per owner: the search covers only direct children, so one that belongs to a
// nested widget is not taken for the owner's. `owner` must not be null, and `pictures` matters
// only when the window is first made.
HelpWindow* showHelp(const PictureLists& pictures, QWidget* owner) {
  auto* help = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!help) help = new HelpWindow(pictures, owner);
  // show() changes nothing for a window already open, perhaps behind others, hence raise() and
  // activateWindow().
  help->show();
  help->raise();
  help->activateWindow();
  return help;
}

void addHelpKey(const PictureLists& pictures, QWidget* keyWindow, QWidget* owner) {
  // Settled before the lambda below copies `owner`; otherwise a null one would reach showHelp().
  if (!owner) owner = keyWindow;
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), keyWindow);
  key->setContext(Qt::WindowShortcut);
  // `owner` is also the connection's context, so the connection goes when the owner is destroyed
  // and the lambda never gets a dangling pointer. `pictures` is captured by reference and must
  // outlive that connection.
  QObject::connect(key, &QShortcut::activated, owner,
                   [&pictures, owner] { showHelp(pictures, owner); });
}
