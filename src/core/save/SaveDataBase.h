#pragma once
#include <string>
#include <utility>
#include <vector>

namespace rw {

// The key-value store behind SaveData: every value is text, keys keep the order in which they
// were first added (a loaded file's keys first, in file order). Only Save touches the file.
class SaveDataBase {
public:
    enum class LoadResult { Loaded, NoFile, Damaged, FromBackup };

    // path: the directory, ending in "/". Does not read the file (call Load).
    SaveDataBase(std::string path, std::string fileName);

    const std::string& path() const { return path_; }
    const std::string& fileName() const { return fileName_; }
    std::string FilePath() const { return path_ + fileName_; }

    // Keys are checked by the SaveData facade; here they are taken as they come.
    void Set(const std::string& key, std::string value);
    const std::string* Find(const std::string& key) const;
    void Remove(const std::string& key);
    bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }
    std::vector<std::string> Keys() const;
    void Clear() { saveDictionary_.clear(); }
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return saveDictionary_; }

    // Writes the whole store: a temporary file in the same directory, flushed to disk; the
    // file it replaces becomes the backup "<fileName>.bak"; then the temporary file is renamed
    // over the old one, so a failed or killed write never costs the previous save. Returns
    // false (logged) when the file could not be written; the old file is then untouched.
    // Refused while a damaged file could not be moved aside, so it is never overwritten.
    bool Save();
    // Replaces the store with the file's content. Temporary files left by an interrupted save
    // are removed first. A file that cannot be read, decoded, deciphered or parsed, that nests
    // too deep or repeats a key, is moved aside as "<fileName>.damaged-<UTC time>" (one log
    // line); the backup is then loaded when it is sound, else the store starts empty.
    LoadResult Load();

    // The next Save first copies the file as it is now to "<fileName>.original-<UTC time>":
    // used when reading it dropped or corrected something, so the original stays available.
    void KeepOriginalBeforeNextSave() { keepOriginal_ = true; }

    // The file's bytes for a store: BOM, Base64 of the enciphered JSON, one line break.
    static std::string Serialize(const std::vector<std::pair<std::string, std::string>>& entries);
    // The entries of file bytes, or an empty result with the reason in *error.
    static bool Deserialize(const std::string& bytes, std::vector<std::pair<std::string, std::string>>& out,
                            std::string* error);

private:
    // Moves the main file aside and returns its new name; empty (logged, saving blocked) when
    // it could not be moved.
    std::string MoveAside(const std::string& reason);
    bool ReadFile(const std::string& file, std::vector<std::pair<std::string, std::string>>& out,
                  std::string* error) const;
    void RemoveStaleTemps() const;

    std::string path_;
    std::string fileName_;
    std::vector<std::pair<std::string, std::string>> saveDictionary_;
    bool saveBlocked_ = false;
    bool keepOriginal_ = false;
};

} // namespace rw
