// The installer's data step for Windows: lays data\ and images\ out beside
// qvx-pnb.exe from the installer's pristine copy in shipped\, by the rules of
// the build (tools/install_data.cmake), and takes them away on uninstall.
//
//   qvx-data-setup install VERSION   (after the installer copied its files)
//   qvx-data-setup remove            (before the installer removes its files)
//
// It works on the folder it stands in. install, for every file of
// shipped\data and shipped\images, puts it in place when there is none,
// replaces the copy there while it is still the one installed last time, and
// otherwise keeps it (the price import or the user changed it): such a file is
// named once per shipped version in kept-data.txt. remove deletes the files
// that are still exactly as installed, and the folders this leaves empty;
// changed tables and pictures, and files of the user's own, stay.
//
// What was installed is listed in .shipped-data.sha256 (the build's format,
// "<sha256>  data/Antennas.tbl"), the shipped versions already named as kept
// in .shipped-data.kept. Every file is written under a temporary name and
// renamed into place. The exit code is 0 on success, 1 when a file could not
// be read, written or removed (each one named on the standard error and in
// kept-data.txt), 2 on a wrong command line.
//
// Standard C++ only, linked statically: the installer runs it before anything
// else of the program is known to work, and it builds and runs on Linux too.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// ---- SHA-256 (FIPS 180-4), for the build's list format.

class Sha256
{
public:
    void add(const unsigned char* data, size_t size)
    {
        for (size_t i = 0; i < size; ++i) {
            block_[used_++] = data[i];
            if (used_ == 64) {
                compress();
                used_ = 0;
            }
        }
        length_ += size;
    }

    std::string hex()
    {
        const uint64_t bits = length_ * 8;
        const unsigned char one = 0x80, zero = 0;
        add(&one, 1);
        while (used_ != 56)
            add(&zero, 1);
        unsigned char tail[8];
        for (int i = 0; i < 8; ++i)
            tail[i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
        add(tail, 8);
        static const char digits[] = "0123456789abcdef";
        std::string out;
        for (uint32_t word : state_)
            for (int shift = 28; shift >= 0; shift -= 4)
                out += digits[(word >> shift) & 0xf];
        return out;
    }

private:
    static uint32_t rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

    void compress()
    {
        static const uint32_t k[64] = {
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
        uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = uint32_t(block_[4 * i]) << 24 | uint32_t(block_[4 * i + 1]) << 16 |
                   uint32_t(block_[4 * i + 2]) << 8 | uint32_t(block_[4 * i + 3]);
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::array<uint32_t, 8> v = state_;
        for (int i = 0; i < 64; ++i) {
            const uint32_t s1 = rotr(v[4], 6) ^ rotr(v[4], 11) ^ rotr(v[4], 25);
            const uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const uint32_t t1 = v[7] + s1 + ch + k[i] + w[i];
            const uint32_t s0 = rotr(v[0], 2) ^ rotr(v[0], 13) ^ rotr(v[0], 22);
            const uint32_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            const uint32_t t2 = s0 + maj;
            v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
        }
        for (int i = 0; i < 8; ++i)
            state_[i] += v[i];
    }

    std::array<uint32_t, 8> state_ = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    unsigned char block_[64] = {};
    size_t used_ = 0;
    uint64_t length_ = 0;
};

// ---- Files

bool readFile(const fs::path& file, std::string& content)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    if (in.bad())
        return false;
    content = all.str();
    return true;
}

std::string hashOf(const std::string& content)
{
    Sha256 hash;
    hash.add(reinterpret_cast<const unsigned char*>(content.data()), content.size());
    return hash.hex();
}

// Paths to and from UTF-8 text.
std::string utf8(const std::u8string& text) { return std::string(text.begin(), text.end()); }
fs::path pathOf(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }

// PATH as the user sees it on this system ("data\\Antennas.tbl" on Windows).
std::string shown(fs::path path) { return utf8(path.make_preferred().u8string()); }

struct Setup
{
    fs::path root;
    std::vector<std::string> errors;
    std::vector<std::string> notes;

    const std::vector<std::string> folders = {"data", "images"};
    const std::string manifestName = ".shipped-data.sha256";
    const std::string keptListName = ".shipped-data.kept";
    const std::string reportName = "kept-data.txt";

    fs::path at(const std::string& rel) const { return root / pathOf(rel); }

    void error(const std::string& text)
    {
        errors.push_back(text);
        std::fprintf(stderr, "qvx-data-setup: %s\n", text.c_str());
    }

    // "<sha256>  <path>" lines of the list NAME in the program folder.
    std::map<std::string, std::string> readList(const std::string& name) const
    {
        std::map<std::string, std::string> list;
        std::ifstream in(at(name), std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
                line.pop_back();
            if (line.size() > 66 && line.compare(64, 2, "  ") == 0)
                list[line.substr(66)] = line.substr(0, 64);
        }
        return list;
    }

    // Writes CONTENT to REL under a temporary name beside it, then renames
    // it over REL.
    bool writeFile(const std::string& rel, const std::string& content)
    {
        const fs::path target = at(rel);
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            error("cannot make the folder " + shown(target.parent_path()) + ": " + ec.message());
            return false;
        }
        fs::path tmp = target;
        tmp.replace_filename(pathOf("." + utf8(target.filename().u8string()) + ".qvx-installing"));
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out.write(content.data(), static_cast<std::streamsize>(content.size()));
            out.close();
            if (!out) {
                fs::remove(tmp, ec);
                error("cannot write " + shown(tmp) + " (for " + shown(target) + ")");
                return false;
            }
        }
#ifdef _WIN32
        if (!MoveFileExW(tmp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            const DWORD code = GetLastError();
            fs::remove(tmp, ec);
            error("cannot replace " + shown(target) + ": " +
                  (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION
                       ? std::string("another program holds it open")
                       : std::system_category().message(static_cast<int>(code))));
            return false;
        }
#else
        fs::rename(tmp, target, ec);
        if (ec) {
            fs::remove(tmp, ec);
            error("cannot replace " + shown(target) + ": " + ec.message());
            return false;
        }
#endif
        return true;
    }

    bool writeList(const std::string& name, const std::map<std::string, std::string>& list)
    {
        std::string text;
        for (const auto& [rel, hash] : list)
            text += hash + "  " + rel + "\n";
        return writeFile(name, text);
    }

    // The shipped files, "data/..." and "images/...", sorted.
    std::vector<std::string> shipped() const
    {
        std::vector<std::string> files;
        const fs::path base = root / "shipped";
        for (const std::string& folder : folders) {
            std::error_code ec;
            for (fs::recursive_directory_iterator it(base / folder, ec), end; !ec && it != end; it.increment(ec))
                if (it->is_regular_file())
                    files.push_back(utf8(fs::relative(it->path(), base).generic_u8string()));
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    // The state of REL beside the program: its hash, empty when there is
    // none, "changed" for a link or a folder (never the same as a hash).
    std::string present(const std::string& rel) const
    {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(at(rel), ec);
        if (status.type() == fs::file_type::not_found)
            return {};
        if (status.type() != fs::file_type::regular)
            return "changed";
        std::string content;
        return readFile(at(rel), content) ? hashOf(content) : "unreadable";
    }

    int install(const std::string& version)
    {
        const auto installed = readList(manifestName);
        const auto kept = readList(keptListName);
        std::map<std::string, std::string> manifest, keptNow;
        const std::vector<std::string> files = shipped();
        if (files.empty())
            error("no shipped data in " + shown(root / "shipped"));
        for (const std::string& rel : files) {
            const fs::path source = root / "shipped" / pathOf(rel);
            std::string content;
            if (!readFile(source, content)) {
                error("cannot read " + shown(source));
                continue;
            }
            const std::string newHash = hashOf(content);
            const auto lastIt = installed.find(rel);
            const std::string last = lastIt == installed.end() ? std::string() : lastIt->second;
            const std::string now = present(rel);
            if (now == newHash) {
                manifest[rel] = newHash;
            } else if (now.empty() || now == last) {
                if (writeFile(rel, content))
                    manifest[rel] = newHash;
                else if (!last.empty())
                    manifest[rel] = last;
            } else {
                if (!last.empty())
                    manifest[rel] = last;
                keptNow[rel] = newHash;
                const auto keptIt = kept.find(rel);
                if (keptIt == kept.end() || keptIt->second != newHash)
                    notes.push_back("kept " + shown(pathOf(rel)) +
                                    ": changed beside the program, so the shipped copy of version " + version +
                                    " was not installed (it is in " + shown(pathOf("shipped/" + rel)) + ")");
            }
        }
        // Files installed before that are no longer shipped stay, and in the
        // list while they are there.
        for (const auto& [rel, hash] : installed)
            if (!std::binary_search(files.begin(), files.end(), rel) && !present(rel).empty())
                manifest[rel] = hash;
        writeList(manifestName, manifest);
        writeList(keptListName, keptNow);
        return report();
    }

    int remove()
    {
        std::error_code ec;
        for (const auto& [rel, hash] : readList(manifestName))
            if (present(rel) == hash && !fs::remove(at(rel), ec))
                error("cannot remove " + shown(at(rel)) + ": " + ec.message());
        // The folders left empty, deepest first.
        for (const std::string& folder : folders) {
            std::vector<fs::path> dirs;
            for (fs::recursive_directory_iterator it(at(folder), ec), end; !ec && it != end; it.increment(ec))
                if (it->is_directory() && !it->is_symlink())
                    dirs.push_back(it->path());
            std::sort(dirs.begin(), dirs.end(),
                      [](const fs::path& a, const fs::path& b) { return a.native().size() > b.native().size(); });
            dirs.push_back(at(folder));
            for (const fs::path& dir : dirs)
                if (fs::is_empty(dir, ec) && !ec)
                    fs::remove(dir, ec);
        }
        for (const std::string& name : {manifestName, keptListName, reportName})
            if (fs::exists(at(name), ec) && !fs::remove(at(name), ec))
                error("cannot remove " + shown(at(name)) + ": " + ec.message());
        return errors.empty() ? 0 : 1;
    }

    // The kept files and the errors, added to kept-data.txt for the user.
    int report()
    {
        if (notes.empty() && errors.empty())
            return 0;
        char stamp[32] = "";
        const std::time_t now = std::time(nullptr);
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M", std::localtime(&now));
        std::ofstream out(at(reportName), std::ios::binary | std::ios::app);
        for (const std::string& note : notes) {
            out << stamp << ' ' << note << "\r\n";
            std::printf("qvx-data-setup: %s\n", note.c_str());
        }
        for (const std::string& err : errors)
            out << stamp << " error: " << err << "\r\n";
        return errors.empty() ? 0 : 1;
    }
};

fs::path ownFolder()
{
#ifdef _WIN32
    std::wstring buffer(32768, L'\0');
    const DWORD size = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    buffer.resize(size);
    return fs::path(buffer).parent_path();
#else
    return fs::read_symlink("/proc/self/exe").parent_path();
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    Setup setup{ownFolder(), {}, {}};
    if (args.size() == 2 && args[0] == "install")
        return setup.install(args[1]);
    if (args.size() == 1 && args[0] == "remove")
        return setup.remove();
    std::fprintf(stderr, "usage: qvx-data-setup install VERSION | qvx-data-setup remove\n");
    return 2;
}
