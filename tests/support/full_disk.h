#pragma once
// A full disk under one folder: while a FullDisk lives, every write of the engine to a file
// of that folder (a database, its journal) fails as a write to a full disk fails, and the
// engine reports it as it would ("database or disk is full"); every other write to a file
// there fails with ENOSPC. Reads go on as before, and files can still be made and removed.

#include <QString>

namespace mirltest {

class FullDisk
{
public:
    explicit FullDisk(const QString &folder);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // The writes refused since this one began.
    int refusedWrites() const;
};

// A real file system of `bytes` bytes (a tmpfs) mounted on `folder` while one lives, in a
// mount namespace of the calling thread's own, so that nothing outside the test sees it. It
// needs the right to make the namespace and mount (root, or a user namespace): where that is
// refused, mounted() is false and reason() says why. fill() writes a file there until the file
// system is full; empty() removes it.
class SmallFileSystem
{
public:
    SmallFileSystem(const QString &folder, qint64 bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mounted() const { return reason_.isEmpty(); }
    const QString &reason() const { return reason_; }
    void fill();
    void empty();

private:
    QString folder_;
    QString reason_;
};

// The folder made read-only at its own path while one lives, as a disk put back with its lock on
// is, for root too: a read-only bind mount of the folder on itself, in a mount namespace of
// the calling thread's own (see SmallFileSystem). The files opened there before it stay open
// as they were. Where the mount is refused, mounted() is false and reason() says why.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool mounted() const { return reason_.isEmpty(); }
    const QString &reason() const { return reason_; }

private:
    QString folder_;
    QString reason_;
    bool bound_ = false;
};

// What the tests' file layer in front of the engine's, the one through which a FullDisk
// refuses writes, tells another watch of the files the engine opens through it.
class EngineFileLayer
{
public:
    virtual ~EngineFileLayer() = default;
    // A file opened, by its name (null for a temporary one) and its open flags; what it returns
    // is handed back at the file's writes and at its close.
    virtual void *opened(const char *name, int flags) = 0;
    virtual void written(void *file) = 0;
    virtual void closed(void *file) = 0;
};
// Puts `layer` (null: none) in front of the engine's file layer: the files the engine opens
// from now on go through it. The layer must outlive them.
void watchEngineFiles(EngineFileLayer *layer);

} // namespace mirltest
