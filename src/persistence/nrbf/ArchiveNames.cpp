/*
 * Maps a primitive kind to its full .NET type name, namespace included, and hands back a view of a
 * string literal that stays valid for the whole run.
 */
#include "persistence/nrbf/Archive.h"

namespace brim::persist::detail {

std::string_view PrimitiveTypeName(nrbf::PrimitiveType inType) {
    using nrbf::PrimitiveType;
    switch (inType) {
        case PrimitiveType::Boolean:
            return "System.Boolean";
        case PrimitiveType::Byte:
            return "System.Byte";
        case PrimitiveType::SByte:
            return "System.SByte";
        case PrimitiveType::Int16:
            return "System.Int16";
        case PrimitiveType::UInt16:
            return "System.UInt16";
        case PrimitiveType::Int32:
            return "System.Int32";
        case PrimitiveType::UInt32:
            return "System.UInt32";
        case PrimitiveType::Int64:
            return "System.Int64";
        case PrimitiveType::UInt64:
            return "System.UInt64";
        case PrimitiveType::Single:
            return "System.Single";
        case PrimitiveType::Double:
            return "System.Double";
        case PrimitiveType::DateTime:
            return "System.DateTime";
        // None, Char, Decimal, TimeSpan, Null and String have no case of their own, so they come
        // out as System.Object rather than as an error.
        default:
            return "System.Object";
    }
}

}  // namespace brim::persist::detail
