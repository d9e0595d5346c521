#pragma once
#include "core/save/RecordJson.h"
#include "core/save/SaveDataBase.h"

#include <functional>
#include <string>
#include <vector>

namespace rw {

// A save key with the default every reader uses (the keys themselves are in SaveKeys.h).
struct SaveIntKey {
    const char* name;
    int defaultValue;
};

// The process-wide save store. The implementation object is created, and the file read, on
// the first call of any operation; setting values changes memory only until Save.
// Every operation taking a key, except ContainsKey, throws std::invalid_argument("invalid key!!")
// for an empty key and leaves the store unchanged.
class SaveData {
public:
    static void SetInt(const std::string& key, int value);
    // The stored decimal integer; 0 when the stored text is not one; _default when absent.
    static int GetInt(const std::string& key, int _default);
    static void SetInt(const SaveIntKey& key, int value) { SetInt(key.name, value); }
    static int GetInt(const SaveIntKey& key) { return GetInt(key.name, key.defaultValue); }

    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& _default);

    // Records are stored as their compact JSON text.
    template <class T> static void SetClass(const std::string& key, const T& obj) {
        Set(key, RecordToText(obj));
    }
    // Absent key: _default itself, moved through untouched, so changing the result never
    // changes the store. Present: a new record parsed from the stored text (missing members
    // keep their initial values; unreadable text is logged and gives _default).
    template <class T> static T GetClass(const std::string& key, T _default) {
        const std::string* text = Get(key);
        if (!text) return _default;
        if (auto r = RecordFromText<T>(*text)) return std::move(*r);
        ReportUnreadable(key);
        return _default;
    }

    // Lists are stored as a one-member object {"target":[...]}.
    template <class T> static void SetList(const std::string& key, const std::vector<T>& list) {
        Set(key, RecordToText(ListWrapper<T>{list}));
    }
    template <class T> static std::vector<T> GetList(const std::string& key, std::vector<T> _default) {
        const std::string* text = Get(key);
        if (!text) return _default;
        if (auto r = RecordFromText<ListWrapper<T>>(*text)) return std::move(r->target);
        ReportUnreadable(key);
        return _default;
    }

    static void Remove(const std::string& key);
    static bool ContainsKey(const std::string& _key);
    static std::vector<std::string> Keys();
    static void Clear();
    // Brings the store into the game's ranges and writes it whole to the file. False (logged)
    // when the file could not be written: the old file stays and the store stays in memory,
    // so the next save writes it again.
    static bool Save();
    // Told the outcome of every Save (the shell shows a notice when one fails).
    static void SetResultListener(std::function<void(bool saved)> listener);
    // Reads the file again, replacing the in-memory store.
    static void Load();

    // The implementation object, created and loaded on first use.
    static SaveDataBase& Instance();
    // Forgets the in-memory store without saving; the next operation reads the file again,
    // as at the start of a new run.
    static void ResetInstance();
    // The save file's name for the build's company and product names.
    static std::string DefaultFileName();

private:
    template <class T> struct ListWrapper {
        std::vector<T> target;
        static constexpr auto Fields() { return std::make_tuple(Field("target", &ListWrapper::target)); }
    };
    static void Set(const std::string& key, std::string text);
    static const std::string* Get(const std::string& key);
    static void ReportUnreadable(const std::string& key);
};

} // namespace rw
