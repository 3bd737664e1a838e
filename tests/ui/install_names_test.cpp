// Where a portable and an installed copy keep the last-file record and start the designer's save
// dialog, how a writable program folder is told, and that "Otwórz" and "Zapisz dzieło" still work
// when the record and the saves have to go to the user's own folders; where the pictures, sounds
// and sample mazes are found, beside the program or in the installed data folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cctype>

#include <gtest/gtest.h>

#include "app/program.h"
#include "app/start_window.h"
#include "assets/picture_lists.h"
#include "assets/shared_names.h"
#include "designer/designer_window.h"
#include "maze/maze_file.h"
#include "testphase/test_window.h"
#include "ui/app_fake_dialogs.h"

namespace {

struct NamesCase {
  const char* what;
  const char* programFolder;
  bool writable;
  const char* config;
  const char* documents;
  // expected
  const char* lastSavePath;
  const char* saveFolder;  // empty: the maze folder
};

void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.what; }

const NamesCase kNamesCases[] = {
    {"portable", "/opt/Peb brix", true, "/home/ola/.config", "/home/ola/Dokumenty",
     "/opt/Peb brix/lastsave.txt", ""},
    {"portable with slash", "/opt/Peb brix/", true, "/home/ola/.config/", "/home/ola/Dokumenty/",
     "/opt/Peb brix/lastsave.txt", ""},
    {"installed", "/usr/lib/pebbrix", false, "/home/ola/.config", "/home/ola/Dokumenty",
     "/home/ola/.config/pebbrix/lastsave.txt", "/home/ola/Dokumenty/Pebbrix/"},
    {"installed, user folders with slash", "/usr/lib/pebbrix/", false, "/home/ola/.config/",
     "/home/ola/Dokumenty/", "/home/ola/.config/pebbrix/lastsave.txt",
     "/home/ola/Dokumenty/Pebbrix/"},
};

class InstallNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(InstallNames, PutTheRecordAndTheSavesWhereTheUserCanWrite) {
  const NamesCase& c = GetParam();
  const QString folder = QString::fromUtf8(c.programFolder);
  const SharedNames names =
      buildSharedNames(folder, c.writable,
                       UserFolders{QString::fromUtf8(c.config), QString::fromUtf8(c.documents)});
  const SharedNames portable = buildSharedNames(folder);

  // Pictures and mazes are always read from the program's own folder.
  EXPECT_EQ(names.programFolder, portable.programFolder);
  EXPECT_EQ(names.pictureFolder(), portable.pictureFolder());
  EXPECT_EQ(names.mazeFolder, portable.mazeFolder);
  EXPECT_EQ(names.sizeText, QStringLiteral("32"));
  EXPECT_TRUE(names.lastFileName.isEmpty());

  EXPECT_EQ(names.lastSavePath, QString::fromUtf8(c.lastSavePath));
  const QString saveFolder = *c.saveFolder ? QString::fromUtf8(c.saveFolder) : names.mazeFolder;
  EXPECT_EQ(names.saveFolder(), saveFolder);
  EXPECT_EQ(names.installed(), !c.writable);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallNames, ::testing::ValuesIn(kNamesCases),
                         [](const auto& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

TEST(InstallNames, ThePortableNamesAreTheOldOnesExactly) {
  const SharedNames before = buildSharedNames(QStringLiteral("/opt/p"));
  const SharedNames after =
      buildSharedNames(QStringLiteral("/opt/p"), true, UserFolders{"/c", "/d"});
  EXPECT_EQ(after.lastSavePath, before.lastSavePath);
  EXPECT_EQ(after.pictureRoot, before.pictureRoot);
  EXPECT_EQ(after.mazeFolder, before.mazeFolder);
  EXPECT_EQ(after.saveFolder(), before.mazeFolder);
  EXPECT_EQ(before.saveFolder(), before.mazeFolder);
  EXPECT_FALSE(before.installed());
}

TEST(FolderIsWritable, OnlyForAFolderWhereAFileCanBeMade) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("plain.txt"));
  QFile(file).open(QIODevice::WriteOnly);
  struct {
    QString folder;
    bool writable;
  } cases[] = {
      {dir.path(), true},
      {dir.path() + QLatin1Char('/'), true},
      {dir.filePath(QStringLiteral("missing")), false},
      {file, false},  // a file, not a folder
      {QString(), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(folderIsWritable(c.folder), c.writable) << c.folder.toStdString();
  // The probe goes again: only the plain file is left.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("plain.txt")});
}

TEST(UserFolders, MakesTheInstalledCopysFoldersAndLeavesAPortableOneAlone) {
  QTemporaryDir dir;
  const QString home = dir.path();
  const UserFolders user{home + QStringLiteral("/config"), home + QStringLiteral("/docs")};

  const SharedNames installed = buildSharedNames(home + QStringLiteral("/prog"), false, user);
  EXPECT_TRUE(makeRecordFolder(installed));
  EXPECT_TRUE(QFileInfo(home + QStringLiteral("/config/pebbrix")).isDir());
  EXPECT_EQ(makeSaveFolder(installed), home + QStringLiteral("/docs/Pebbrix/"));
  EXPECT_TRUE(QFileInfo(home + QStringLiteral("/docs/Pebbrix")).isDir());

  // A portable copy's folder is where the program is; nothing is made for it.
  const SharedNames portable = buildSharedNames(home + QStringLiteral("/gone"), true, user);
  EXPECT_TRUE(makeRecordFolder(portable));
  EXPECT_EQ(makeSaveFolder(portable), home + QStringLiteral("/gone/Maze/"));
  EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/gone")));
}

// Folders made under a temporary root, and where findDataFolder finds the data from `program`.
struct DataCase {
  const char* what;
  std::vector<const char*> folders;
  const char* program;
  const char* found;
};

TEST(FindDataFolder, BesideTheProgramOrInTheInstalledDataFolder) {
  const QString installed = QStringLiteral("../../share/games/pebbrix");
  const DataCase cases[] = {
      {"a build folder", {"bin/pct32", "bin/Maze"}, "bin", "bin/"},
      {"installed", {"usr/lib/pebbrix", "usr/share/games/pebbrix/pct32"}, "usr/lib/pebbrix",
       "usr/share/games/pebbrix/"},
      {"installed, named with a slash", {"usr/lib/pebbrix", "usr/share/games/pebbrix/pct32"},
       "usr/lib/pebbrix/", "usr/share/games/pebbrix/"},
      // A copy keeps to its own pictures, whatever is installed next to it.
      {"a copy beside an install", {"usr/lib/copy/pct32", "usr/share/games/pebbrix/pct32"},
       "usr/lib/copy", "usr/lib/copy/"},
      // Mazes saved as root into the old program folder do not make it the data folder.
      {"installed over an older one", {"usr/lib/pebbrix/Maze", "usr/share/games/pebbrix/pct32"},
       "usr/lib/pebbrix", "usr/share/games/pebbrix/"},
      // Neither: the missing pictures are looked for, and named, beside the program.
      {"no pictures anywhere", {"usr/lib/pebbrix", "usr/share/games/pebbrix/Maze"},
       "usr/lib/pebbrix", "usr/lib/pebbrix/"},
      {"a blank in the prefix", {"my games/lib/pebbrix", "my games/share/games/pebbrix/pct32"},
       "my games/lib/pebbrix", "my games/share/games/pebbrix/"},
  };
  for (const DataCase& c : cases) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const char* folder : c.folders) QDir().mkpath(root.filePath(QString::fromUtf8(folder)));
    const QString program = root.path() + QLatin1Char('/') + QString::fromUtf8(c.program);
    EXPECT_EQ(findDataFolder(program, installed).toStdString(),
              (root.path() + QLatin1Char('/') + QString::fromUtf8(c.found)).toStdString())
        << c.what;
    // A build that installs nothing looks only beside the program.
    const QString beside =
        program.endsWith(QLatin1Char('/')) ? program : program + QLatin1Char('/');
    EXPECT_EQ(findDataFolder(program, QString()).toStdString(), beside.toStdString()) << c.what;
  }
}

// The program started in an installed tree, its program folder holding no data: it draws with
// the data folder's pictures, plays its sounds and offers its mazes.
TEST(StartUp, AnInstalledProgramFindsItsDataInTheDataFolder) {
  ASSERT_FALSE(installedDataPath().isEmpty());
  QTemporaryDir prefix;
  const QString program = prefix.filePath(QStringLiteral("lib/pebbrix"));
  const QString data =
      QDir::cleanPath(program + QLatin1Char('/') + installedDataPath()) + QLatin1Char('/');
  QDir().mkpath(program);
  writeTestPictures(data + QStringLiteral("pct32"));
  QDir().mkpath(data + QStringLiteral("Maze"));
  QDir().mkpath(data + QStringLiteral("snd"));

  FakeDialogs dialogs;
  PebbrixProgram installed(program, dialogs);
  EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("\n").toStdString();
  EXPECT_FALSE(installed.startWindow->endRequested());
  for (int list = 0; list < kPictureListCount; ++list)
    EXPECT_EQ(installed.app.pictures.count(static_cast<PictureList>(list)), 16) << list;
  const SharedNames& names = installed.app.names;
  const auto text = [](const QString& s) { return s.toStdString(); };
  EXPECT_EQ(text(names.programFolder), text(program + QLatin1Char('/')));
  EXPECT_EQ(text(names.pictureFolder()), text(data + QStringLiteral("pct32")));
  EXPECT_EQ(text(names.mazeFolder), text(data + QStringLiteral("Maze/")));
  EXPECT_EQ(text(installed.testWindow->sounds().folder()), text(data + QStringLiteral("snd/")));
  // A program folder it can write (as root's) keeps the record (the package's postrm removes it).
  EXPECT_EQ(text(names.lastSavePath), text(program + QStringLiteral("/lastsave.txt")));

  // "Otwórz" starts among the installed mazes (and is cancelled).
  installed.testWindow->openMaze();
  EXPECT_EQ(text(dialogs.lastOpenFolder), text(data + QStringLiteral("Maze/")));
}

TEST(StartUp, ATemporaryProgramFolderIsAPortableCopy) {
  ProgramFolder folder;
  folder.create();
  EXPECT_FALSE(folder.program->app.names.installed());
  EXPECT_EQ(folder.program->app.names.lastSavePath,
            folder.path() + QStringLiteral("/lastsave.txt"));
}

// The save dialog answers with a scripted name and remembers the folder it was started in.
struct SavingDialogs : FakeDialogs {
  QString saveName, saveFolder;
  QString getSaveFileName(QWidget*, const QString& folder, const QString&,
                          const QString&) override {
    saveFolder = folder;
    return saveName;
  }
};

// An installed copy: the program folder holds the pictures and mazes, the user's folders do not
// exist yet.
class InstalledCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.create();
    names = buildSharedNames(folder.path(), false,
                             UserFolders{user.filePath(QStringLiteral("config")),
                                         user.filePath(QStringLiteral("docs"))});
    folder.program->app.names = names;
  }
  QByteArray record() {
    QFile f(user.filePath(QStringLiteral("config/pebbrix/lastsave.txt")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  ProgramFolder folder;
  QTemporaryDir user;
  SharedNames names;
};

TEST_F(InstalledCopy, OtworzInTheTestWindowWritesTheRecordInTheUsersConfiguration) {
  // A maze without a player: it is read, the record is written, and its game ends at once.
  const QString maze =
      folder.writeMaze(QStringLiteral("alone.maz"), {"=====", "=..E=", "====="}, 0);
  folder.dialogs.openNames = {maze};
  TestWindow* testWindow = folder.program->testWindow;
  testWindow->openMaze();
  EXPECT_EQ(folder.dialogs.lastOpenFolder, folder.path() + QStringLiteral("/Maze/"));
  EXPECT_EQ(record(), (maze + QStringLiteral("\r\n")).toUtf8());
  EXPECT_TRUE(folder.dialogs.errors.isEmpty()) << folder.dialogs.errors.join("\n").toStdString();
  EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/lastsave.txt")));

  // The next activation reads it back.
  folder.program->app.names.lastFileName.clear();
  testWindow->onActivated();
  EXPECT_EQ(folder.program->app.names.lastFileName, maze);
}

TEST_F(InstalledCopy, ZapiszDzieloSavesIntoTheUsersDocuments) {
  SavingDialogs dialogs;
  folder.program->app.dialogs = &dialogs;
  const QString path = user.filePath(QStringLiteral("docs/Pebbrix/mine.maz"));
  dialogs.saveName = path;
  DesignerWindow* designer = folder.program->designerWindow;
  designer->show();
  designer->createMaze();
  designer->saveMaze();
  EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("\n").toStdString();
  // The dialog starts in a folder that is there.
  EXPECT_EQ(dialogs.saveFolder, user.filePath(QStringLiteral("docs/Pebbrix/")));
  EXPECT_TRUE(QFileInfo(dialogs.saveFolder).isDir());
  EXPECT_TRUE(QFileInfo(path).isFile());
  EXPECT_EQ(record(), (path + QStringLiteral("\r\n")).toUtf8());
  EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/lastsave.txt")));
  // The open dialogs keep starting among the installed mazes.
  designer->show();
  designer->openMaze();
  EXPECT_EQ(dialogs.lastOpenFolder, folder.path() + QStringLiteral("/Maze/"));
  EXPECT_EQ(folder.program->app.names.lastFileName, path);
  folder.program->app.dialogs = &folder.dialogs;
}

}  // namespace
