# cmake -DSOURCE_DIR=<checkout> -DOUTPUT=<header> -P commit_version.cmake
# Writes the commit that the checkout stands at into a header, rewriting it only when the commit changed so that an
# unchanged checkout rebuilds nothing. Outside a git checkout the commit is empty.
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR NOT commit MATCHES "^[0-9a-f]+$")
  set(commit "")
endif()
file(WRITE "${OUTPUT}.new" "#pragma once\n\n#include <string_view>\n\n"
     "/// The commit this build was made from, or empty when the build didn't know it.\n"
     "inline constexpr std::string_view c_builtCommitVersion = \"${commit}\";\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
