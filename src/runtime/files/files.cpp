/*
 * Reads, writes and deletes files by names relative to one shared folder. set_user_folder has to
 * succeed first, since user_path gives no path until then, and each operation on a name goes
 * through user_path. The text functions are thin layers over the byte functions. Writing fills a
 * neighbouring ".part" file and renames it over the target, so the old content stays in place
 * until the new is complete.
 */
#include "runtime/files/files.hpp"
#include "runtime/files/log.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace rt {

namespace {
// Empty until a folder is set: then no name has a path, and nothing is read or written anywhere.
fs::path& folder()
{
    static fs::path path;
    return path;
}

// Writes all of it or fails; a signal or a short write does not count as the end.
bool write_all(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        // A signal arrived before anything was written, so the same bytes are tried again. After a
        // short write, say 10 bytes of 100, the loop goes on with the other 90.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// After a rename the folder's own entry must reach the disk too, or a crash can bring back the old file.
void sync_folder(const fs::path& dir)
{
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    // A failure here is not reported: the rename has already taken effect.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

bool set_user_folder(const fs::path& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    if (!fs::is_directory(path, error)) {
        log_line("cannot use {} as the user folder: {}", path.string(), error ? error.message() : "not a folder");
        return false;
    }
    // Made absolute so that a later change of the working folder does not move the user folder.
    folder() = fs::absolute(path, error);
    return true;
}

const fs::path& user_folder() { return folder(); }

std::optional<fs::path> user_path(std::string_view name)
{
    // A zero byte would cut the name short once it is passed to the system as a C string.
    if (folder().empty() || name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    fs::path relative(name);
    // Joining a folder with an absolute path discards the folder, so such a name has to be refused
    // before the join.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
    // Whole path parts are compared: "a..b" is accepted, while "saves/../x" is refused even though
    // it would end up inside the folder.
    for (const fs::path& part : relative)
        if (part == "..") return std::nullopt;
    // A name such as "saves/" or "." stands for a folder, not a file.
    if (!relative.has_filename() || relative.filename() == ".") return std::nullopt;
    return folder() / relative;
}

bool file_exists(std::string_view name)
{
    auto path = user_path(name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

bool delete_file(std::string_view name)
{
    auto path = user_path(name);
    if (!path) return false;
    std::error_code error;
    // A file that is not there is gone already; a read-only folder would refuse even to remove it.
    if (!fs::exists(fs::symlink_status(*path, error))) return true;
    fs::remove(*path, error);
    if (error) log_line("cannot delete {}: {}", name, error.message());
    return !fs::exists(*path, error);
}

std::optional<std::vector<std::uint8_t>> read_bytes(std::string_view name)
{
    auto path = user_path(name);
    std::error_code error;
    if (!path || !fs::is_regular_file(*path, error)) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        log_line("cannot read {}", path->string());
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> read_text(std::string_view name)
{
    auto bytes = read_bytes(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool write_bytes(std::string_view name, std::span<const std::uint8_t> bytes, Lasting lasting)
{
    auto path = user_path(name);
    if (!path) {
        if (folder().empty())
            log_line("{} is not written: there is no per-user folder", name);
        else
            log_line("refused to write \"{}\": not a name inside the user folder", name);
        return false;
    }
    // The temporary file sits in the target's own folder because a rename replaces a file in one
    // step only within a file system. Folders named within `name` are not created here, so they
    // must exist already.
    fs::path temporary = *path;
    temporary += ".part";
    // Truncation discards whatever an interrupted earlier write left under this name.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log_line("cannot write {}: {}", path->string(), std::strerror(errno));
        return false;
    }
    int cause = 0;
    const bool kept = lasting == Lasting::kept;
    // For a kept file the content must reach the disk before the rename does, or a crash could
    // leave the new name on incomplete data. A cause of 0 means success further down, so EIO
    // stands in when the system gave no error number.
    if (!write_all(fd, bytes.data(), bytes.size()) || (kept && ::fsync(fd) != 0)) cause = errno ? errno : EIO;
    // The file is closed even after a failed write, and the first cause is the one that gets
    // logged.
    if (::close(fd) != 0 && cause == 0) cause = errno;
    if (cause == 0 && ::rename(temporary.c_str(), path->c_str()) != 0) cause = errno;
    bool ok = cause == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        log_line("cannot write {}: {}; the old file stays", path->string(), std::strerror(cause));
        return false;
    }
    if (kept) sync_folder(path->parent_path());
    return true;
}

bool write_text(std::string_view name, std::string_view text, Lasting lasting)
{
    return write_bytes(name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, lasting);
}

} // namespace rt
