// Files made new and files replaced: a new file is never made over what
// stands at its name, a link to nowhere included; a file replaced stays the
// file it was (owner, group, mode, access list, attributes, every name, a
// link at its name), a link that may not be trusted is replaced, never
// written through; a failure, a full disk or a kill leaves the name as it
// was and, once the file is written again or the program starts, nothing
// beside it. The writer obeys only what is its own: journals of other
// accounts, journals it cannot read, files that look like its pieces and a
// folder swapped for a link midway never steer it (real other accounts:
// the superuser and "nobody").
#include <fcntl.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <gtest/gtest.h>

#include "fixtures/ChildMode.h"
#include "fixtures/FullDisk.h"
#include "fixtures/KilledWrite.h"
#include "fixtures/OrdinaryUser.h"
#include "fixtures/TestFiles.h"
#include "2_platform/DbError.h"
#include "2_platform/FileReplace.h"
#include "2_platform/FileError.h"

namespace orvandi {
namespace {

namespace fs = std::filesystem;
using orvandi::testing::entries;
using orvandi::testing::FullDisk;
using orvandi::testing::hardLink;
using orvandi::testing::readAll;
using orvandi::testing::writeFile;

// The number of the FileError that f throws; 0 when it throws none.
int fileErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FileError& e) {
        return e.number();
    }
    return 0;
}

fs::perms permissionsOf(const QString& path) { return fs::symlink_status(path.toStdString()).permissions(); }

// What stands at the name before, in a folder, with another folder for the
// files that links name.
struct Planted {
    const char* name;
    std::function<void(const QString& at, const QString& elsewhere)> plant;
};

const Planted kPlanted[] = {
    {"nothing", [](const QString&, const QString&) {}},
    {"a file", [](const QString& at, const QString&) { writeFile(at, "old"); }},
    {"a link to a file",
     [](const QString& at, const QString& elsewhere) {
         writeFile(elsewhere + "/named", "keep me");
         fs::create_symlink((elsewhere + "/named").toStdString(), at.toStdString());
     }},
    {"a link to nowhere",
     [](const QString& at, const QString& elsewhere) {
         fs::create_symlink((elsewhere + "/named").toStdString(), at.toStdString());
     }},
};

// A new file is made only where nothing stands: written whole beside its
// name and put in place (ReplacingFile::commitNew). Whatever stands there
// (a file, a link, a link to nowhere) is left as it was, and nothing is
// made where a link points.
TEST(FileReplaceTest, ANewFileIsMadeOnlyWhereNothingStands) {
    for (const Planted& p : kPlanted) {
        SCOPED_TRACE(p.name);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString at = dir.filePath("Orvandi.ini");
        p.plant(at, elsewhere.path());
        const QStringList before = entries(elsewhere.path());
        const QByteArray content = readAll(at);
        const bool free = std::string(p.name) == "nothing";
        EXPECT_EQ(fileErrorOf([&] {
                      ReplacingFile file(at);
                      file.write(QByteArray("record"));
                      file.commitNew();
                  }),
                  free ? 0 : 58);
        // What a link names is as it was; nothing is made where it points.
        EXPECT_EQ(entries(elsewhere.path()), before);
        if (!before.isEmpty()) {
            EXPECT_EQ(readAll(elsewhere.filePath("named")), "keep me");
        }
        if (free) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at.toStdString())));
            EXPECT_EQ(readAll(at), "record");
        } else {
            EXPECT_EQ(readAll(at), content);
        }
        EXPECT_EQ(entries(dir.path()), QStringList{"Orvandi.ini"});
    }
}

// The file is put in place of what stands at the name; a link to a file
// stays a link, and the file it leads to gets the content in its own folder.
TEST(FileReplaceTest, PutInPlaceOfWhateverStandsAtTheNameALinkLeadingToItsFile) {
    for (const Planted& p : kPlanted) {
        SCOPED_TRACE(p.name);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString at = dir.filePath("Tema_1.bmp");
        p.plant(at, elsewhere.path());
        const QStringList before = entries(elsewhere.path());
        const bool followed = std::string(p.name) == "a link to a file";
        writeFileReplacing(at, QByteArray("new content"));
        EXPECT_EQ(readAll(at), "new content");
        EXPECT_EQ(entries(dir.path()), QStringList{"Tema_1.bmp"});
        // Nothing is made where a link to nowhere pointed.
        EXPECT_EQ(entries(elsewhere.path()), before);
        if (followed) {
            EXPECT_EQ(fs::read_symlink(at.toStdString()), (elsewhere.path() + "/named").toStdString());
            EXPECT_EQ(readAll(elsewhere.filePath("named")), "new content");
        } else {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at.toStdString())));
        }
    }
}

// Links of other accounts: one whose owner owns the file it leads to is
// followed, and the file stays that owner's; one of another owner, or one
// in a folder where anyone may make files, is replaced, never written
// through.
TEST(FileReplaceTest, ALinkIsFollowedOnlyWhereItsOwnerMayBeTrusted) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make the links of other accounts";
    struct Case {
        const char* name;
        uid_t linkOwner;
        uid_t fileOwner;
        bool anyoneMakesFiles;  // the link's folder is like /tmp
        bool followed;
    } cases[] = {
        {"a link of the file's owner", 4321, 4321, false, true},
        {"another account's link to the writer's file", 4321, 0, false, false},
        {"a link of the file's owner where anyone makes files", 4321, 4321, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        if (c.anyoneMakesFiles) {
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
        }
        const std::string file = elsewhere.filePath("named").toStdString();
        writeFile(elsewhere.filePath("named"), "keep me");
        ASSERT_EQ(::chown(file.c_str(), c.fileOwner, c.fileOwner), 0);
        const std::string at = dir.filePath("Orvandi.ini").toStdString();
        fs::create_symlink(file, at);
        ASSERT_EQ(::lchown(at.c_str(), c.linkOwner, c.linkOwner), 0);

        writeFileReplacing(QString::fromStdString(at), QByteArray("new content"));
        EXPECT_EQ(readAll(QString::fromStdString(at)), "new content");
        EXPECT_EQ(fs::is_symlink(at), c.followed);
        EXPECT_EQ(readAll(elsewhere.filePath("named")), c.followed ? "new content" : "keep me");
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, c.fileOwner);
        EXPECT_EQ(entries(dir.path()), QStringList{"Orvandi.ini"});
        EXPECT_EQ(entries(elsewhere.path()), QStringList{"named"});
    }
}

TEST(FileReplaceTest, AReplacedFileKeepsItsPermissionsANewOneGetsThoseOfAnyNewFile) {
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.bmp");
    writeFile(kept, "old", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    writeFileReplacing(kept, QByteArray("new"));
    EXPECT_EQ(permissionsOf(kept), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const QString plain = dir.filePath("plain");
    writeFile(plain, "made in place");
    const QString made = dir.filePath("made.bmp");
    writeFileReplacing(made, QByteArray("new"));
    EXPECT_EQ(permissionsOf(made), permissionsOf(plain));
}

// The extended attributes of a file, by name.
std::map<std::string, QByteArray> attributesOf(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    std::map<std::string, QByteArray> out;
    QByteArray names(4096, '\0');
    const ssize_t size = ::llistxattr(name.constData(), names.data(), std::size_t(names.size()));
    for (const char* p = names.constData(); size > 0 && p < names.constData() + size; p += std::strlen(p) + 1) {
        QByteArray value(4096, '\0');
        const ssize_t got = ::lgetxattr(name.constData(), p, value.data(), std::size_t(value.size()));
        out[p] = value.left(int(std::max<ssize_t>(got, 0)));
    }
    return out;
}

// An access list as the system keeps it (system.posix_acl_access): the
// owner, the group and the mask read and write, one more account reading,
// the others nothing.
QByteArray accessList(std::uint32_t reader) {
    struct Entry {
        std::uint16_t tag, perm;
        std::uint32_t id;
    };
    constexpr std::uint32_t none = ~0u;
    const std::uint32_t version = 2;
    const Entry list[] = {{0x01, 6, none}, {0x02, 4, reader}, {0x04, 6, none}, {0x10, 6, none}, {0x20, 0, none}};
    QByteArray bytes(reinterpret_cast<const char*>(&version), sizeof version);
    bytes.append(reinterpret_cast<const char*>(list), sizeof list);
    return bytes;
}

// A replaced file is the file it was: owner and group (another account's,
// where the writer is the superuser), mode, access list and extended
// attributes, and no other file is left.
TEST(FileReplaceTest, AReplacedFileKeepsItsOwnerGroupModeAccessListAndAttributes) {
    struct Case {
        const char* name;
        bool anotherAccount;
    } cases[] = {{"the writer's own file", false}, {"another account's file", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.anotherAccount && ::geteuid() != 0) GTEST_SKIP() << "only the superuser can write another account's file";
        QTemporaryDir dir;
        const QString at = dir.filePath("Orvandi.ini");
        const QByteArray name = QFile::encodeName(at);
        writeFile(at, "old");
        if (c.anotherAccount) {
            ASSERT_EQ(::chown(name.constData(), 4321, 8765), 0);
        }
        ASSERT_EQ(::chmod(name.constData(), 0640), 0);
        const QByteArray list = accessList(4322);
        if (::setxattr(name.constData(), "system.posix_acl_access", list.constData(), std::size_t(list.size()), 0) != 0 ||
            ::setxattr(name.constData(), "user.orvandi", "prova", 5, 0) != 0)
            GTEST_SKIP() << "the file system of " << dir.path().toStdString() << " keeps no access lists";
        struct stat before {};
        ASSERT_EQ(::stat(name.constData(), &before), 0);
        const auto attributes = attributesOf(at);

        writeFileReplacing(at, QByteArray("new"));
        EXPECT_EQ(readAll(at), "new");
        struct stat after {};
        ASSERT_EQ(::stat(name.constData(), &after), 0);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_nlink, 1u);
        EXPECT_EQ(attributesOf(at), attributes);
        EXPECT_EQ(entries(dir.path()), QStringList{"Orvandi.ini"});
    }
}

// A file with several names, in two folders, is written where it stands:
// every name shows the new content, and nothing is left beside any of them.
TEST(FileReplaceTest, AFileWithSeveralNamesKeepsThemAll) {
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString at = dir.filePath("Orvandi.ini");
    writeFile(at, "old");
    ASSERT_TRUE(hardLink(at, dir.filePath("Copia.ini")));
    ASSERT_TRUE(hardLink(at, elsewhere.filePath("Condiviso.ini")));
    ASSERT_EQ(fs::hard_link_count(at.toStdString()), 3u);
    writeFileReplacing(at, QByteArray("new, and longer than the old"));
    for (const QString& name : {at, dir.filePath("Copia.ini"), elsewhere.filePath("Condiviso.ini")}) {
        EXPECT_EQ(readAll(name), "new, and longer than the old") << name.toStdString();
    }
    EXPECT_EQ(fs::hard_link_count(at.toStdString()), 3u);
    EXPECT_EQ(entries(dir.path()), QStringList({"Copia.ini", "Orvandi.ini"}));
    EXPECT_EQ(entries(elsewhere.path()), QStringList{"Condiviso.ini"});
}

TEST(FileReplaceTest, AFailureLeavesTheNameAsItWasAndNothingBeside) {
    QTemporaryDir dir;
    // A folder at the name cannot be replaced by a file.
    const QString folder = dir.filePath("Tema_2.bmp");
    ASSERT_TRUE(QDir().mkdir(folder));
    writeFile(folder + "/inside", "kept");
    EXPECT_EQ(fileErrorOf([&] { writeFileReplacing(folder, QByteArray("new")); }), 75);
    EXPECT_EQ(readAll(folder + "/inside"), "kept");
    EXPECT_EQ(entries(dir.path()), QStringList{"Tema_2.bmp"});
    // A folder that is not there.
    EXPECT_EQ(fileErrorOf([&] { writeFileReplacing(dir.filePath("manca/Tema_1.bmp"), QByteArray("new")); }), 75);
    EXPECT_EQ(entries(dir.path()), QStringList{"Tema_2.bmp"});
}

TEST(FileReplaceTest, AFileThatMayNotBeWrittenIsRefused) {
    // The superuser may write any file: run as an ordinary user.
    if (orvandi::testing::ranAsOrdinaryUser()) return;
    QTemporaryDir dir;
    const QString locked = dir.filePath("Tema_1.bmp");
    writeFile(locked, "old", QFileDevice::ReadOwner);
    EXPECT_EQ(fileErrorOf([&] { writeFileReplacing(locked, QByteArray("new")); }), 75);
    EXPECT_EQ(readAll(locked), "old");
    EXPECT_EQ(entries(dir.path()), QStringList{"Tema_1.bmp"});
}

// A disk that fills at any point of a file written in pieces: the old file
// stays as it was, nothing is left beside it, and the fault is the full
// disk's, naming the file. With room enough, the file holds every piece.
TEST(FileReplaceTest, AFullDiskLeavesTheOldFileAndNothingBeside) {
    std::string line = "Anna,01/02/1970,12:30,Padova\r\n";
    std::string whole;
    for (int i = 0; i < 4000; ++i) whole += line;  // past the pieces gathered before a write
    const rlim_t rooms[] = {0, 1, 100, 64 * 1024, whole.size() - 1};
    for (const rlim_t room : rooms) {
        SCOPED_TRACE(room);
        QTemporaryDir dir;
        const QString at = dir.filePath("Archivio.txt");
        writeFile(at, "old export");
        int number = 0;
        std::string text;
        try {
            FullDisk full(room);
            ReplacingFile file(at);
            for (int i = 0; i < 4000; ++i) file.write(line);
            file.commit();
        } catch (const FileError& e) {
            number = e.number();
            text = e.what();
        }
        EXPECT_EQ(number, dberr::DiskFull);
        EXPECT_EQ(text, dbErrorText(dberr::DiskFull, at.toStdString()));
        EXPECT_EQ(readAll(at), "old export");
        EXPECT_EQ(entries(dir.path()), QStringList{"Archivio.txt"});
    }
    QTemporaryDir dir;
    const QString at = dir.filePath("Archivio.txt");
    {
        FullDisk full(whole.size());
        ReplacingFile file(at);
        for (int i = 0; i < 4000; ++i) file.write(line);
        file.commit();
    }
    EXPECT_EQ(readAll(at).toStdString(), whole);
    // Given up before commit: nothing written, nothing left.
    {
        ReplacingFile file(at);
        file.write(std::string_view("half"));
    }
    EXPECT_EQ(readAll(at).toStdString(), whole);
    EXPECT_EQ(entries(dir.path()), QStringList{"Archivio.txt"});
}

// A file written where it stands (it has a second name) on a disk that
// fills while the new content goes in: the old content is put back under
// both names, the fault is the full disk's, and nothing is left beside.
// Full before the old content could be kept aside, the file is not touched.
TEST(FileReplaceTest, AFullDiskWhileAFileIsWrittenWhereItStandsPutsTheOldContentBack) {
    const QByteArray old(100 * 1024, 'o');
    const std::string content(300 * 1024, 'n');
    for (const rlim_t room : {rlim_t(0), rlim_t(150 * 1024)}) {
        SCOPED_TRACE(room);
        QTemporaryDir dir;
        const QString at = dir.filePath("Archivio.txt");
        writeFile(at, old);
        ASSERT_TRUE(hardLink(at, dir.filePath("Copia.txt")));
        int number = 0;
        {
            ReplacingFile file(at);
            file.write(content);
            try {
                FullDisk full(room);
                file.commit();
            } catch (const FileError& e) {
                number = e.number();
            }
        }
        EXPECT_EQ(number, dberr::DiskFull);
        EXPECT_EQ(readAll(at), old);
        EXPECT_EQ(readAll(dir.filePath("Copia.txt")), old);
        EXPECT_EQ(entries(dir.path()), QStringList({"Archivio.txt", "Copia.txt"}));
    }
}

// Another copy of the program killed midway through a write: while it
// wrote a large export beside the file, or while it wrote a file with a
// second name where it stands (half of the new content in it). The next
// start, or the next write of that file, finds the file whole and removes
// every piece the killed copy left.
TEST(FileReplaceTest, AWriteKilledMidwayIsUndoneByTheNextStartOrWrite) {
    using orvandi::testing::KilledWhile;
    struct Kill {
        const char* name;
        KilledWhile when;
        bool secondName;
    } kills[] = {
        {"a large export", KilledWhile::Writing, false},
        {"a file with a second name", KilledWhile::PuttingInPlace, true},
    };
    struct Next {
        const char* name;
        std::function<void(const QTemporaryDir&, const QString&)> run;
        const char* content;  // what the file holds afterwards
    } nexts[] = {
        {"the next start", [](const QTemporaryDir& dir, const QString&) { finishKilledWrites(dir.path().toStdString()); },
         nullptr},
        {"the next write", [](const QTemporaryDir&, const QString& at) { writeFileReplacing(at, QByteArray("later")); },
         "later"},
    };
    const QByteArray old(128 * 1024, 'o');
    for (const Kill& k : kills) {
        for (const Next& n : nexts) {
            SCOPED_TRACE(std::string(k.name) + ", " + n.name);
            QTemporaryDir dir;
            const QString at = dir.filePath("Grande.txt");
            writeFile(at, old);
            QStringList names{"Grande.txt"};
            if (k.secondName) {
                ASSERT_TRUE(hardLink(at, dir.filePath("Copia.txt")));
                names.prepend("Copia.txt");
            }
            ASSERT_TRUE(orvandi::testing::killWriteMidway(at, 1 << 20, 512 << 10, k.when));
            if (k.when == KilledWhile::PuttingInPlace) {
                ASSERT_EQ(readAll(at), QByteArray(512 * 1024, 'n'));  // half written
            }
            n.run(dir, at);
            for (const QString& name : names) {
                EXPECT_EQ(readAll(dir.filePath(name)), n.content ? QByteArray(n.content) : old) << name.toStdString();
            }
            EXPECT_EQ(entries(dir.path()), names);
        }
    }
}

// Writes the files of its arguments (name, content, name, content ...);
// on a fault, prints it and gives its number.
ORVANDI_CHILD(writeFiles, [](const QStringList& args) {
    try {
        for (int i = 0; i + 1 < args.size(); i += 2) writeFileReplacing(args[i], args[i + 1].toUtf8());
    } catch (const FileError& e) {
        std::printf("%s\n", e.what());
        return e.number();
    }
    return 0;
});

// A folder that a group shares, written by a member that is not the owner
// (another account, "nobody", also in the group): the settings file of the
// writer, in the shared group (not the writer's own), keeps that group;
// another member's export, which the group may write, stays that member's.
// Every member can still read and write both.
TEST(FileReplaceTest, FilesOfAGroupStayTheOwnersAndTheGroups) {
    constexpr gid_t shared = 8765;
    constexpr uid_t member = 4321;
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t writer = nobody ? nobody->pw_uid : 65534;
    QTemporaryDir top;
    ASSERT_EQ(::chmod(QFile::encodeName(top.path()).constData(), 0711), 0);
    const QString folder = top.filePath("condivisa");
    const QString own = top.filePath("nobody");
    ASSERT_TRUE(QDir().mkdir(folder) && QDir().mkdir(own));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), member, shared), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0770), 0);
    struct File {
        const char* name;
        uid_t owner;
    } files[] = {{"Orvandi.ini", writer}, {"Grande.txt", member}};
    QStringList args;
    for (const File& f : files) {
        const QString path = folder + "/" + f.name;
        writeFile(path, "old");
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), f.owner, shared), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0660), 0);
        args << path << QString("new ") + f.name;
    }
    QProcess copy;
    const QString why = orvandi::testing::runChildAsNobody(copy, "writeFiles", args, shared, own);
    if (!why.isEmpty()) GTEST_SKIP() << why.toStdString();
    EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copy.exitCode(), 0) << copy.readAllStandardOutput().toStdString();
    for (const File& f : files) {
        SCOPED_TRACE(f.name);
        const QString path = folder + "/" + f.name;
        EXPECT_EQ(readAll(path), QByteArray("new ") + f.name);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, f.owner);
        EXPECT_EQ(st.st_gid, shared);
        EXPECT_EQ(st.st_mode & 07777, 0660u);
    }
    EXPECT_EQ(entries(folder), QStringList({"Grande.txt", "Orvandi.ini"}));
}

// ---- what is the writer's own ------------------------------------------------------

// The journal beside the file `name` in `folder`, as the writer names it.
QString journalBeside(const QString& folder, const QString& name) { return folder + "/." + name + ".journal"; }

// The pieces in a folder.
QStringList piecesIn(const QString& folder) { return entries(folder).filter(".orvandi-part-"); }

struct stat statOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// A write in place killed midway: "Grande.txt" (128 KB of 'o', with the
// second name "Copia.txt", mode 0664) half written with 'n', its journal
// and the piece with the new content beside it.
void killAWriteInPlace(const QTemporaryDir& dir) {
    const QString at = dir.filePath("Grande.txt");
    writeFile(at, QByteArray(128 * 1024, 'o'));
    ASSERT_EQ(::chmod(QFile::encodeName(at).constData(), 0664), 0);
    ASSERT_TRUE(hardLink(at, dir.filePath("Copia.txt")));
    ASSERT_TRUE(orvandi::testing::killWriteMidway(at, 1 << 20, 512 << 10, orvandi::testing::KilledWhile::PuttingInPlace));
    ASSERT_EQ(readAll(at), QByteArray(512 * 1024, 'n'));
}

// A write in place killed midway leaves a journal private to its writer
// (0600, whatever the file's mode); the next start applies it only while
// it is the writer's own, private, and of the file as the write left it.
// Any other is left as it is, with the file, and told naming it.
TEST(FileReplaceTest, AJournalIsAppliedOnlyWhenItIsTheWritersOwnPrivateAndOfTheFileAsTheWriteLeftIt) {
    struct Case {
        const char* name;
        std::function<void(const QString& journal, const QString& file)> change;
        const char* says;  // in the telling; nullptr: applied
    } cases[] = {
        {"the writer's own", [](const QString&, const QString&) {}, nullptr},
        {"another account's",
         [](const QString& journal, const QString&) {
             ASSERT_EQ(::chown(QFile::encodeName(journal).constData(), 4321, 4321), 0);
         },
         "appartiene a un altro utente"},
        {"readable by others",
         [](const QString& journal, const QString&) {
             ASSERT_EQ(::chmod(QFile::encodeName(journal).constData(), 0644), 0);
         },
         "0644"},
        {"of a file changed since",
         [](const QString&, const QString& file) {
             QFile f(file);  // written where it stands, by another program
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.write(QByteArray(300 * 1024, 'x'));
         },
         "cambiato"},
        {"of a file replaced since",
         [](const QString&, const QString& file) {
             ASSERT_TRUE(QFile::remove(file));
             writeFile(file, "nuovo");
         },
         "sostituito"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "another account's" && ::geteuid() != 0) continue;
        QTemporaryDir dir;
        killAWriteInPlace(dir);
        const QString at = dir.filePath("Grande.txt");
        const QString journal = journalBeside(dir.path(), "Grande.txt");
        const struct stat js = statOf(journal);
        EXPECT_EQ(js.st_mode & 07777, 0600u);
        EXPECT_EQ(js.st_uid, ::geteuid());
        c.change(journal, at);
        const QByteArray before = readAll(at);

        const QStringList told = finishKilledWrites(dir.path().toStdString());
        if (!c.says) {
            EXPECT_TRUE(told.isEmpty()) << told.join("\n").toStdString();
            EXPECT_EQ(readAll(at), QByteArray(128 * 1024, 'o'));
            EXPECT_EQ(readAll(dir.filePath("Copia.txt")), QByteArray(128 * 1024, 'o'));
            EXPECT_EQ(entries(dir.path()), QStringList({"Copia.txt", "Grande.txt"}));
            continue;
        }
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains(journal)) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(c.says)) << told[0].toStdString();
        EXPECT_EQ(readAll(at), before);
        EXPECT_TRUE(QFile::exists(journal));
        // Told again by the next start: nothing of it was touched.
        EXPECT_EQ(finishKilledWrites(dir.path().toStdString()), told);
    }
}

// Writes killed midway as "nobody", a member of the group that shares a
// folder of the superuser's: in the superuser's file of the group (not
// hers, so written where it stands) and in her own file with a second
// name. The superuser's next start applies the journal of her own file,
// whose owner made it, and leaves the one she made for the superuser's
// file alone, telling it; her own next start applies that one.
TEST(FileReplaceTest, AJournalOfAnotherMemberOfTheGroupIsLeftToHer) {
    constexpr gid_t shared = 8765;
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t her = nobody ? nobody->pw_uid : 65534;
    QTemporaryDir top;
    ASSERT_EQ(::chmod(QFile::encodeName(top.path()).constData(), 0711), 0);
    const QString folder = top.filePath("condivisa");
    const QString own = top.filePath("nobody");
    ASSERT_TRUE(QDir().mkdir(folder) && QDir().mkdir(own));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, shared), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 02775), 0);
    const QByteArray old(128 * 1024, 'o');
    struct File {
        const char* name;
        uid_t owner;
        bool secondName;
    } files[] = {{"Orvandi.ini", 0, false}, {"Sua.txt", her, true}};
    for (const File& f : files) {
        const QString path = folder + "/" + f.name;
        writeFile(path, old);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), f.owner, shared), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
        if (f.secondName) {
            ASSERT_TRUE(hardLink(path, folder + "/Copia.txt"));
        }
        QProcess copy;
        const QString why = orvandi::testing::runChildAsNobody(
            copy, "killedWrite", {path, QString::number(1 << 20), QString::number(512 << 10), "putting"}, shared, own);
        if (!why.isEmpty()) GTEST_SKIP() << why.toStdString();
        ASSERT_EQ(copy.exitStatus(), QProcess::CrashExit) << f.name;
        ASSERT_EQ(readAll(path), QByteArray(512 * 1024, 'n')) << f.name;
        EXPECT_EQ(statOf(journalBeside(folder, f.name)).st_uid, her);
    }

    const QStringList told = finishKilledWrites(folder.toStdString());
    ASSERT_EQ(told.size(), 1) << told.join("\n").toStdString();
    EXPECT_TRUE(told[0].contains(journalBeside(folder, "Orvandi.ini"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("appartiene a un altro utente (nobody)")) << told[0].toStdString();
    EXPECT_EQ(readAll(folder + "/Orvandi.ini"), QByteArray(512 * 1024, 'n'));
    EXPECT_EQ(readAll(folder + "/Sua.txt"), old);
    EXPECT_EQ(readAll(folder + "/Copia.txt"), old);

    QProcess start;
    ASSERT_EQ(orvandi::testing::runChildAsNobody(start, "finishWrites", {folder}, shared, own), QString());
    EXPECT_EQ(start.exitCode(), 0);
    EXPECT_EQ(readAll(folder + "/Orvandi.ini"), old);
    EXPECT_EQ(statOf(folder + "/Orvandi.ini").st_uid, 0u);
    EXPECT_EQ(entries(folder), QStringList({"Copia.txt", "Orvandi.ini", "Sua.txt"}));
}

// Finishes what killed writes left in the folder of its argument; prints
// what it told and gives their count.
ORVANDI_CHILD(finishWrites, [](const QStringList& args) {
    const QStringList told = finishKilledWrites(QFile::encodeName(args.at(0)).toStdString());
    for (const QString& t : told) std::printf("%s\n", t.toUtf8().constData());
    return int(told.size());
});

// Swaps, in its working folder, the folder "d" with the link "d.link" (to
// a folder beyond its reach) over and over, until the file of its argument
// appears (or twenty seconds pass).
ORVANDI_CHILD(swapFolder, [](const QStringList& args) {
    const QByteArray stop = QFile::encodeName(args.at(0));
    QElapsedTimer clock;
    clock.start();
    for (long i = 0; ::access(stop.constData(), F_OK) != 0 && clock.elapsed() < 20'000; ++i)
        if (::renameat2(AT_FDCWD, "d", AT_FDCWD, "d.link", RENAME_EXCHANGE) != 0) return 1;
    return 0;
});

// The superuser saves, many times over, a file into the folder "d" of
// another account ("nobody"), who meanwhile swaps "d" for a link to a
// folder of the superuser's, in a loop, as fast as she can. The folder
// beyond her reach is never touched: its file keeps its content, owner and
// mode, and nothing is made there. Saves land in her folder or are refused
// naming her link.
TEST(FileReplaceTest, AFolderSwappedForALinkDuringASaveNeverLeadsItBeyondTheOwnersReach) {
    QTemporaryDir top;
    ASSERT_EQ(::chmod(QFile::encodeName(top.path()).constData(), 0711), 0);
    const QString own = top.filePath("nobody");
    const QString secret = top.filePath("riservata");
    ASSERT_TRUE(QDir().mkdir(own) && QDir().mkdir(secret));
    ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0755), 0);
    writeFile(secret + "/passwd", "root:x:0:0:root:/root:/bin/bash\n");
    ASSERT_EQ(::chmod(QFile::encodeName(secret + "/passwd").constData(), 0644), 0);
    const struct stat before = statOf(secret + "/passwd");

    const passwd* nobody = ::getpwnam("nobody");
    const uid_t her = nobody ? nobody->pw_uid : 65534;
    const gid_t herGroup = nobody ? nobody->pw_gid : 65534;
    ASSERT_TRUE(QDir().mkdir(own + "/d"));
    writeFile(own + "/d/passwd", "il suo file");
    for (const QString& path : {own + "/d", own + "/d/passwd"})
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), her, herGroup), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(secret).constData(), QFile::encodeName(own + "/d.link").constData()), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(own + "/d.link").constData(), her, herGroup), 0);

    QProcess swapper;
    const QString stop = top.filePath("basta");
    const QString why = orvandi::testing::startChildAsNobody(swapper, "swapFolder", {stop}, herGroup, own);
    if (!why.isEmpty()) GTEST_SKIP() << why.toStdString();
    const QByteArray pdf(256 * 1024, 'p');
    int saved = 0;
    int refused = 0;
    for (int i = 0; i < 100; ++i) {
        try {
            writeFileReplacing(own + "/d/passwd", pdf);
            ++saved;
        } catch (const FileError& e) {
            ++refused;
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(own + "/d")) << e.what();
        }
    }
    writeFile(stop, "");
    EXPECT_EQ(orvandi::testing::endChildAsNobody(swapper, own), QString());
    EXPECT_EQ(swapper.exitCode(), 0);
    EXPECT_GT(saved, 0);
    SCOPED_TRACE(std::to_string(saved) + " saved, " + std::to_string(refused) + " refused");

    EXPECT_EQ(readAll(secret + "/passwd"), "root:x:0:0:root:/root:/bin/bash\n");
    const struct stat after = statOf(secret + "/passwd");
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, 0u);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(entries(secret), QStringList{"passwd"});
    // Her folder, wherever it stands now, holds the last save, still hers.
    const QString real = fs::is_symlink((own + "/d").toStdString()) ? own + "/d.link" : own + "/d";
    EXPECT_EQ(readAll(real + "/passwd"), pdf);
    EXPECT_EQ(statOf(real + "/passwd").st_uid, her);
    EXPECT_EQ(entries(real), QStringList{"passwd"});
}

// A user's own files that look like pieces (hidden copies, backups, a
// name of the writer's mark whose check does not agree, a copy of a real
// piece) are never removed, by a start or by a write beside them; the
// pieces a killed write left are.
TEST(FileReplaceTest, OnlyTheWritersOwnPiecesAreRemovedNeverFilesThatLookLikeThem) {
    QTemporaryDir killed;
    killAWriteInPlace(killed);
    const QStringList pieces = piecesIn(killed.path());
    ASSERT_EQ(pieces.size(), 1);

    QTemporaryDir dir;
    const QStringList files{"Grande.txt", "Orvandi.Mdb", "Orvandi.ini", "note.txt"};
    for (const QString& f : files) writeFile(dir.filePath(f), "del file");
    const QStringList alike{".Orvandi.Mdb.20251215", ".Orvandi.ini.original", ".note.txt.backup01",
                            ".bashrc.20240101",      ".Orvandi.ini.orvandi-part-0123456789abcdef",
                            pieces[0]};
    for (const QString& a : alike) writeFile(dir.filePath(a), "dell'utente");
    ASSERT_TRUE(QFile::remove(dir.filePath(pieces[0])));
    ASSERT_TRUE(QFile::copy(killed.filePath(pieces[0]), dir.filePath(pieces[0])));
    const QByteArray copied = readAll(dir.filePath(pieces[0]));

    EXPECT_EQ(finishKilledWrites(dir.path().toStdString()), QStringList());
    for (const QString& f : files) writeFileReplacing(dir.filePath(f), QByteArray("nuovo"));
    writeFileReplacing(dir.filePath(".bashrc"), QByteArray("nuovo"));
    for (const QString& a : alike) {
        EXPECT_EQ(readAll(dir.filePath(a)), a == pieces[0] ? copied : QByteArray("dell'utente")) << a.toStdString();
    }
    EXPECT_EQ(entries(dir.path()).size(), files.size() + alike.size() + 1);

    EXPECT_EQ(finishKilledWrites(killed.path().toStdString()), QStringList());
    EXPECT_EQ(entries(killed.path()), QStringList({"Copia.txt", "Grande.txt"}));
}

// A journal the writer cannot read (cut short, a link at its name, a file
// of other content) is never applied: a write where the file stands is
// refused naming it and saying what to do, the start tells it, and both
// leave it and the file as they are; once it is gone, the file is written.
TEST(FileReplaceTest, AJournalThatCannotBeReadIsNeverAppliedAndTheRefusalNamesIt) {
    struct Case {
        const char* name;
        std::function<void(const QString& journal, const QString& elsewhere)> damage;
        const char* says;
    } cases[] = {
        {"cut short", [](const QString& journal, const QString&) { ASSERT_TRUE(QFile::resize(journal, 40)); },
         "incompleto o danneggiato"},
        {"a link",
         [](const QString& journal, const QString& elsewhere) {
             ASSERT_TRUE(QFile::remove(journal));
             writeFile(elsewhere, "altro");
             ASSERT_TRUE(QFile::link(elsewhere, journal));
         },
         "collegamento"},
        {"a file of other content",
         [](const QString& journal, const QString&) {
             QFile f(journal);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.write("appunti");
         },
         "incompleto o danneggiato"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        killAWriteInPlace(dir);
        const QString at = dir.filePath("Grande.txt");
        const QString journal = journalBeside(dir.path(), "Grande.txt");
        c.damage(journal, elsewhere.filePath("altro"));
        const QByteArray half = readAll(at);
        const QByteArray kept = readAll(journal);

        std::string refusal;
        try {
            writeFileReplacing(at, QByteArray("nuovo"));
        } catch (const FileError& e) {
            EXPECT_EQ(e.number(), 75);
            refusal = e.what();
        }
        EXPECT_NE(refusal.find(journal.toStdString()), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("eliminare o spostare"), std::string::npos) << refusal;
        const QStringList told = finishKilledWrites(dir.path().toStdString());
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains(journal)) << told[0].toStdString();
        EXPECT_EQ(readAll(at), half);
        EXPECT_EQ(readAll(journal), kept);

        ASSERT_TRUE(QFile::remove(journal));
        writeFileReplacing(at, QByteArray("nuovo"));
        EXPECT_EQ(readAll(dir.filePath("Copia.txt")), "nuovo");
        EXPECT_EQ(entries(dir.path()), QStringList({"Copia.txt", "Grande.txt"}));
    }
}

// A write in place that fails on a full disk, before any of the old content
// is changed (no room at all), or whose putting back fails too while the old
// content is still whole (the disk full past what both could write): the
// file is whole, the fault is the full disk's and says nothing of damage,
// and nothing is left beside the file.
TEST(FileReplaceTest, AFailedWriteInPlaceThatLeftTheFileWholeNeverCallsItDamaged) {
    for (const rlim_t room : {rlim_t(0), rlim_t(128 * 1024)}) {
        SCOPED_TRACE(room);
        QTemporaryDir dir;
        const QString at = dir.filePath("Archivio.txt");
        const QByteArray old(256 * 1024, 'o');
        writeFile(at, old);
        ASSERT_TRUE(hardLink(at, dir.filePath("Copia.txt")));
        std::string text;
        {
            ReplacingFile file(at);
            file.write(std::string(8 << 20, 'n'));
            orvandi::testing::FullDiskOnceJournaled full(room);
            try {
                file.commit();
            } catch (const FileError& e) {
                EXPECT_EQ(e.number(), dberr::DiskFull);
                text = e.what();
            }
            ASSERT_TRUE(full.filled());
        }
        EXPECT_EQ(text, dbErrorText(dberr::DiskFull, at.toStdString()));
        EXPECT_EQ(readAll(at), old);
        EXPECT_EQ(readAll(dir.filePath("Copia.txt")), old);
        EXPECT_EQ(entries(dir.path()), QStringList({"Archivio.txt", "Copia.txt"}));
    }
}

// Sets or clears a flag of the file system's own (append only, say) on a
// file; false where the file system keeps no such flag.
bool setFileFlag(const QString& path, int flag, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | flag : flags & ~flag;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0) ::close(fd);
    return done;
}

// A file written where it stands that, once its journal is made, may grow
// but not be cut (append only): the longer new content goes in, but the
// file cannot be cut back to the old length, so the old content cannot be
// put back whole either. The fault says that the file is damaged, where its
// old content is kept and that the next start puts it back; the journal and
// the new content stay beside it; once the file may be cut again, the next
// start puts it right and removes them, though the file is in no program
// folder.
TEST(FileReplaceTest, AFileThatAFailedWriteLeftDamagedIsPutBackAtTheNextStartWhereverItIs) {
    QTemporaryDir dir;
    const QString at = dir.filePath("Archivio.txt");
    const QByteArray old(256 * 1024, 'o');
    writeFile(at, old);
    ASSERT_TRUE(hardLink(at, dir.filePath("Copia.txt")));
    if (!setFileFlag(at, FS_APPEND_FL, true) || !setFileFlag(at, FS_APPEND_FL, false))
        GTEST_SKIP() << "no append-only files here (the superuser, on a file system that keeps the flag)";
    int number = 0;
    QString text;
    {
        ReplacingFile file(at);
        file.write(std::string(512 * 1024, 'n'));
        ScopedJournalMade appendOnly([&] { setFileFlag(at, FS_APPEND_FL, true); });
        try {
            file.commit();
        } catch (const FileError& e) {
            number = e.number();
            text = QString::fromUtf8(e.what());
        }
    }
    ASSERT_TRUE(setFileFlag(at, FS_APPEND_FL, false));
    EXPECT_EQ(number, 75);
    EXPECT_TRUE(text.contains("danneggiato")) << text.toStdString();
    EXPECT_TRUE(text.contains(journalBeside(dir.path(), "Archivio.txt"))) << text.toStdString();
    EXPECT_TRUE(text.contains("al prossimo avvio")) << text.toStdString();
    EXPECT_NE(readAll(at), old);
    EXPECT_TRUE(QFile::exists(journalBeside(dir.path(), "Archivio.txt")));
    EXPECT_EQ(piecesIn(dir.path()).size(), 1);

    QTemporaryDir program;
    EXPECT_EQ(finishKilledWrites(program.path().toStdString()), QStringList());
    EXPECT_EQ(readAll(at), old);
    EXPECT_EQ(readAll(dir.filePath("Copia.txt")), old);
    EXPECT_EQ(entries(dir.path()), QStringList({"Archivio.txt", "Copia.txt"}));
}

// A write in place killed midway in a folder that is not the program's (a
// page's PDF with a second name in a shared folder): the file was listed
// before it was touched, so the next start, which looks only at the program
// folder, puts it back all the same, and strikes it off; a write in place
// that ends leaves nothing listed.
TEST(FileReplaceTest, AWriteInPlaceKilledOutsideTheProgramFolderIsPutBackAtTheNextStart) {
    QTemporaryDir shared;
    killAWriteInPlace(shared);
    QTemporaryDir program;
    EXPECT_EQ(finishKilledWrites(program.path().toStdString()), QStringList());
    EXPECT_EQ(readAll(shared.filePath("Grande.txt")), QByteArray(128 * 1024, 'o'));
    EXPECT_EQ(readAll(shared.filePath("Copia.txt")), QByteArray(128 * 1024, 'o'));
    EXPECT_EQ(entries(shared.path()), QStringList({"Copia.txt", "Grande.txt"}));

    writeFileReplacing(shared.filePath("Grande.txt"), QByteArray("nuovo"));
    const QString list = qEnvironmentVariable("XDG_STATE_HOME") + "/orvandi/interrupted-writes";
    EXPECT_FALSE(QFile::exists(list)) << readAll(list).toStdString();
}

// A journal left by a kill whose file may since have been replaced by a new
// one at the same inode number: the file's generation is not the one the
// journal keeps, or the file system keeps neither generation nor birth
// time. The start leaves the journal and the file as they are and tells it.
TEST(FileReplaceTest, AJournalOfAFileThatMayBeAnotherIsLeftAloneAndTold) {
    struct Case {
        const char* name;
        std::function<bool(const QString& file)> make;  // false: cannot be made here
        bool hideMarks;
        const char* says;
    } cases[] = {
        {"another generation",
         [](const QString& file) {
             const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
             long generation = 0;
             bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETVERSION, &generation) == 0;
             const long other = long(std::uint32_t(generation) + 1);
             done = done && ::ioctl(fd, FS_IOC_SETVERSION, &other) == 0;
             if (fd >= 0) ::close(fd);
             return done;
         },
         false, "sostituito"},
        {"no marks kept", [](const QString&) { return true; }, true, "il file system non dice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        killAWriteInPlace(dir);
        const QString at = dir.filePath("Grande.txt");
        if (!c.make(at)) {
            std::printf("skipped \"%s\": this file system gives no generation that may be changed\n", c.name);
            continue;
        }
        const QString journal = journalBeside(dir.path(), "Grande.txt");
        const QByteArray kept = readAll(journal);
        std::optional<ScopedNoFileMarks> hidden;
        if (c.hideMarks) hidden.emplace();
        const QStringList told = finishKilledWrites(dir.path().toStdString());
        ASSERT_EQ(told.size(), 1) << told.join("\n").toStdString();
        EXPECT_TRUE(told[0].contains(journal)) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(c.says)) << told[0].toStdString();
        EXPECT_EQ(readAll(at), QByteArray(512 * 1024, 'n'));
        EXPECT_EQ(readAll(journal), kept);
    }
}

// A write in place killed once the new content was all in, just before its
// journal went: nothing is put back, the new content stays, and the journal
// and the piece go without a word, whether or not the file system tells a
// file from a later one.
TEST(FileReplaceTest, AWriteInPlaceKilledOnceItsContentWasInKeepsIt) {
    for (const bool hideMarks : {false, true}) {
        SCOPED_TRACE(hideMarks ? "no marks kept" : "marks kept");
        QTemporaryDir dir;
        killAWriteInPlace(dir);
        const QString at = dir.filePath("Grande.txt");
        {
            QFile f(at);  // the rest of the new content, as the write would have gone on
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.seek(512 * 1024));
            f.write(QByteArray(512 * 1024, 'n'));
        }
        std::optional<ScopedNoFileMarks> hidden;
        if (hideMarks) hidden.emplace();
        EXPECT_EQ(finishKilledWrites(dir.path().toStdString()), QStringList());
        EXPECT_EQ(readAll(at), QByteArray(1 << 20, 'n'));
        EXPECT_EQ(entries(dir.path()), QStringList({"Copia.txt", "Grande.txt"}));
    }
}

// Runs a command; false, with its output in `said`, when it fails.
bool ran(const QString& program, const QStringList& args, QString& said) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool ok = p.waitForFinished(60'000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    said = program + ": " + QString::fromLocal8Bit(p.readAll());
    return ok;
}

// A small file system of its own, in an image file mounted through a loop
// device while the object lives (the superuser only).
class SmallFileSystem {
public:
    SmallFileSystem(const QString& type) {
        const QString image = dir_.filePath("immagine");
        mounted_ = dir_.filePath("montato");
        QFile f(image);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(8 << 20) || !QDir().mkdir(mounted_)) {
            why_ = "no image file";
            return;
        }
        f.close();
        if (::geteuid() != 0) {
            why_ = "only the superuser mounts a file system";
            return;
        }
        if (!ran("mkfs." + type, {"-q", "-F", image}, why_) || !ran("mount", {"-o", "loop", image, mounted_}, why_))
            return;
        ok_ = true;
    }
    ~SmallFileSystem() {
        if (ok_) ::umount2(QFile::encodeName(mounted_).constData(), MNT_DETACH);
    }
    bool ok() const { return ok_; }
    QString why() const { return why_; }
    QString path() const { return mounted_; }

private:
    QTemporaryDir dir_;
    QString mounted_;
    QString why_;
    bool ok_ = false;
};

// The fault as it happens: on ext2 and ext4, a write in place killed midway,
// the file then deleted and a new file made at its name, which gets the
// same inode number back, with what a kill could have left there. The next
// start tells the journal and leaves the new file as it is.
TEST(FileReplaceTest, ANewFileThatTookTheOldFilesInodeNumberIsNeverOverwritten) {
    for (const char* type : {"ext2", "ext4"}) {
        SCOPED_TRACE(type);
        SmallFileSystem disk(type);
        if (!disk.ok()) GTEST_SKIP() << "no " << type << " file system could be mounted: " << disk.why().toStdString();
        const QString at = disk.path() + "/Grande.txt";
        writeFile(at, QByteArray(128 * 1024, 'o'));
        ASSERT_TRUE(hardLink(at, disk.path() + "/Copia.txt"));
        const ino_t inode = statOf(at).st_ino;
        ASSERT_TRUE(orvandi::testing::killWriteMidway(at, 1 << 20, 512 << 10,
                                                      orvandi::testing::KilledWhile::PuttingInPlace));
        ASSERT_TRUE(QFile::remove(at) && QFile::remove(disk.path() + "/Copia.txt"));
        const QByteArray fresh(512 * 1024, 'n');
        writeFile(at, fresh);
        EXPECT_EQ(statOf(at).st_ino, inode) << "the new file got another inode number";

        const QStringList told = finishKilledWrites(disk.path().toStdString());
        ASSERT_EQ(told.size(), 1) << told.join("\n").toStdString();
        EXPECT_TRUE(told[0].contains("sostituito")) << told[0].toStdString();
        EXPECT_EQ(readAll(at), fresh);
        EXPECT_TRUE(QFile::exists(journalBeside(disk.path(), "Grande.txt")));
    }
}

// The superuser run with a user's environment (HOME and XDG_STATE_HOME hers,
// as sudo -E leaves them), in a mount namespace of its own where the
// superuser's home is a folder of the test: writes a file in place (its
// argument) and says whether the list of files being written named it
// while it was written.
ORVANDI_CHILD(writeInPlaceWithHerEnvironment, [](const QStringList& args) {
    const passwd* root = ::getpwuid(0);
    if (!root || ::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(QFile::encodeName(args.at(1)).constData(), root->pw_dir, nullptr, MS_BIND, nullptr) != 0) {
        std::printf("no mount namespace of its own: %s\n", std::strerror(errno));
        return 2;
    }
    qputenv("HOME", QFile::encodeName(args.at(2)));
    qputenv("XDG_STATE_HOME", QFile::encodeName(args.at(2) + "/.local/state"));
    const QString list = QFile::decodeName(root->pw_dir) + "/.local/state/orvandi/interrupted-writes";
    bool listed = false;
    {
        ScopedJournalMade look([&] { listed = readAll(list).contains(QFile::encodeName(args.at(0))); });
        writeFileReplacing(args.at(0), QByteArray("nuovo"));
    }
    std::printf("%s\n", listed ? "listed" : "not listed");
    return 0;
});

// Root with a user's environment: the list of files being written is made
// under the superuser's own home, found from the account, never in her
// folder nor where her links point.
TEST(FileReplaceTest, TheSuperuserWithAUsersEnvironmentKeepsItsListInItsOwnHome) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can be run with another user's environment";
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t her = nobody ? nobody->pw_uid : 65534;
    QTemporaryDir rootHome;
    QTemporaryDir herHome;
    QTemporaryDir herOther;
    const QString home = herHome.path();
    ASSERT_TRUE(QDir().mkdir(home + "/.local"));
    ASSERT_EQ(::symlink(QFile::encodeName(herOther.path()).constData(),
                        QFile::encodeName(home + "/.local/state").constData()), 0);
    for (const QString& path : {home, home + "/.local", herOther.path()})
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), her, her), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(home + "/.local/state").constData(), her, her), 0);
    QTemporaryDir work;
    const QString at = work.filePath("Tema.pdf");
    writeFile(at, "vecchio");
    ASSERT_TRUE(hardLink(at, work.filePath("Copia.pdf")));

    QProcess copy;
    orvandi::testing::startChild(copy, "writeInPlaceWithHerEnvironment", {at, rootHome.path(), home});
    ASSERT_TRUE(copy.waitForFinished(60'000));
    const QString said = QString::fromUtf8(copy.readAllStandardOutput()).trimmed();
    if (copy.exitCode() == 2) GTEST_SKIP() << said.toStdString();
    EXPECT_EQ(copy.exitCode(), 0);
    EXPECT_EQ(said, "listed");
    EXPECT_EQ(readAll(at), "nuovo");
    const QString own = rootHome.filePath(".local/state/orvandi");
    EXPECT_TRUE(QFileInfo(own).isDir());
    EXPECT_EQ(statOf(own).st_uid, 0u);
    EXPECT_EQ(statOf(own).st_mode & 07777, 0700u);
    EXPECT_EQ(entries(home), QStringList{".local"});
    EXPECT_EQ(entries(home + "/.local"), QStringList{"state"});
    EXPECT_EQ(entries(herOther.path()), QStringList());
}

// A wait for a lock given up leaves nothing behind: no thread, no
// descriptor, while the other writer still holds the file.
TEST(FileReplaceTest, AWaitGivenUpLeavesNoThreadNorDescriptor) {
    QTemporaryDir dir;
    const QString at = dir.filePath("Orvandi.ini");
    writeFile(at, "vecchio");
    const int other = ::open(QFile::encodeName(at).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);  // another writer, holding on
    const QStringList threads = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const QStringList descriptors = QDir("/proc/self/fd").entryList(QDir::Files | QDir::System);
    for (int i = 0; i < 2; ++i) {
        std::string refusal;
        try {
            writeFileReplacing(at, QByteArray("nuovo"));
        } catch (const FileError& e) {
            refusal = e.what();
        }
        EXPECT_NE(refusal.find("riprovare tra poco"), std::string::npos) << refusal;
    }
    EXPECT_EQ(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot), threads);
    EXPECT_EQ(QDir("/proc/self/fd").entryList(QDir::Files | QDir::System), descriptors);
    ::close(other);
    EXPECT_EQ(readAll(at), "vecchio");
    writeFileReplacing(at, QByteArray("nuovo"));
    EXPECT_EQ(readAll(at), "nuovo");
}

// A file mounted over itself (a bind mount) cannot be renamed over: it is
// written where it stands, and stays mounted.
TEST(FileReplaceTest, AFileMountedOverItselfIsWrittenWhereItStands) {
    QTemporaryDir dir;
    const QString at = dir.filePath("Tema.pdf");
    writeFile(at, "vecchio");
    const QByteArray name = QFile::encodeName(at);
    if (::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "a file cannot be mounted here: " << std::strerror(errno);
    struct Unmount {
        QByteArray name;
        ~Unmount() { ::umount2(name.constData(), MNT_DETACH); }
    } unmount{name};
    writeFileReplacing(at, QByteArray("nuovo, e più lungo"));
    EXPECT_EQ(readAll(at), "nuovo, e più lungo");
    struct statx sx {};
    ASSERT_EQ(::statx(AT_FDCWD, name.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &sx), 0);
    EXPECT_TRUE(sx.stx_attributes & STATX_ATTR_MOUNT_ROOT);
    EXPECT_EQ(entries(dir.path()), QStringList{"Tema.pdf"});
}

}  // namespace
}  // namespace orvandi
