/*
 * Lists the stored fields of a data reference and renders it as text, even when it is invalid.
 */
#include "level/holders/data.h"

#include <fmt/format.h>

namespace Korvel {

void DataRef::Describe(Fields<DataRef>& fields) {
    fields.Add("_data", &DataRef::_data).Add("_index", &DataRef::_index);
}

std::string DataRef::ToString() const {
    return IsValid() ? fmt::format("{} : {}", _data->Name(), _index) : "NULL DATA!!";
}

}  // namespace Korvel
