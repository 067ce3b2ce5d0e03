/*
 * Turns the text form of a setting into the binary format and finds settings among the resources.
 * The "data" node is transcribed recursively by the kind of each JSON node, because the type it
 * will be read as is not known here.
 */
#include "level/holders/setting_data_holder.h"

#include <bit>

#include "engine/core/fields/text_node.h"
#include "level/serialization/byte_writer.h"
#include "level/support/singletons.h"

namespace Korvel {
namespace {

using Serialization::ByteWriter;
using Serialization::Code;

/// Every number is written as a double, which the reader converts to whatever is asked for.
void Transcribe(const TextNode& text, ByteWriter& out) {
    if (text.IsNull()) {
        out.WriteCode(Code::Null);
    } else if (text.IsBool()) {
        out.WriteCode(Code::Byte);
        out.WriteBits<std::uint8_t>(text.As<bool>());
    } else if (text.IsNumber()) {
        out.WriteCode(Code::Double);
        out.WriteBits(std::bit_cast<std::uint64_t>(text.As<double>()));
    } else if (text.IsString()) {
        out.WriteCode(Code::String);
        out.WriteString(text.String());
    } else {
        const std::vector<TextNode> items = text.Items();
        out.WriteCode(text.IsObject() ? Code::Object : Code::Array);
        // The count precedes the items, and in an object each key precedes its value: {"a": 1}
        // becomes Object, count 1, "a", Double, 1.0.
        out.WriteCount(items.size());
        for (const TextNode& item : items) {
            if (text.IsObject()) out.WriteString(item.Key());
            Transcribe(item, out);
        }
    }
}

void ReadSetting(SettingDataHolder& holder, const TextNode& text) {
    text.ReadFields(holder, {"data"});
    ByteWriter out;
    Transcribe(text["data"], out);
    // Replaces the whole stored value. `targets` stays at its default, as the transcription writes
    // only plain values.
    holder.data = {.data = out.Written()};
}

}  // namespace

void SettingDataHolder::Describe(Fields<SettingDataHolder>& fields) {
    fields.Add("data", &SettingDataHolder::data).ReadWith(ReadSetting);
}

Ref<SettingDataHolder> SettingsManagerRuntime::FindHolder(std::string_view path, std::string_view key) {
    // `path` and `key` must be relative: joining an absolute path would drop the folders before
    // it.
    const std::filesystem::path file = std::filesystem::path(Core::ResourcesFolder) / RuntimeFolder / path / key;
    return AssetStore::Current().TryLoad<SettingDataHolder>(file.generic_string());
}

}  // namespace Korvel
