/*
 * Maps each FormatError to a string literal, so the pointer stays valid for the whole run and is
 * not to be freed.
 */
#include "formats/result.h"

namespace formats {

const char* FormatErrorName(FormatError error) {
    switch (error) {
        case FormatError::OpenFailed:
            return "open failed";
        case FormatError::WriteFailed:
            return "write failed";
        case FormatError::Truncated:
            return "truncated";
        case FormatError::OldVersion:
            return "old version";
        case FormatError::BadMagic:
            return "bad magic";
        case FormatError::BadLength:
            return "bad length";
        case FormatError::BadSize:
            return "bad size";
        case FormatError::BadRecord:
            return "bad record";
        case FormatError::CurrentForm:
            return "already current form";
        case FormatError::Unencodable:
            return "not encodable in Shift-JIS";
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // about an enumerator that has no case.
    return "unknown";
}

}  // namespace formats
