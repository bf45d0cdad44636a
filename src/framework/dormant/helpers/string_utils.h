#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lists as text, character widths and clean-ups. Texts are UTF-8.
namespace Pelagon::StringUtils {

// These two drop empty parts.
std::vector<std::string> GetString2List(std::string_view str, char speater, bool toLower);
std::vector<std::string> GetSubStringList(std::string_view o_str, char sepeater);
// These two keep them: the first splits at any character of `speater`, the second at a regular expression.
std::vector<std::string> GetString2Array(std::string_view str, std::string_view speater = ",");
std::vector<std::string> SplitMulti(const std::string& str, const std::string& splitstr);
std::string GetList2String(const std::vector<std::string>& list, std::string_view speater = "");
std::string GetArrayValueStr(const std::map<int, int>& list);  // the values, with commas

// What stands before the last occurrence; all of it when there is none.
std::string DelLastChar(std::string_view str, std::string_view strchar);
inline std::string DelLastComma(std::string_view str) { return DelLastChar(str, ","); }
std::string Replaced(std::string_view text, std::string_view from, std::string_view to);
std::string GetCleanStyle(std::string_view StrList, std::string_view SplitString);

struct Styled {
  std::string text;
  std::string Error;  // empty after a success
};
// ("20260302", "xxxx-xx-xx", "-") gives "2026-03-02".
Styled GetNewStyle(std::string_view StrList, std::string_view NewStyle, std::string_view SplitString);

std::string ToSBC(std::string_view input);  // to full width
std::string ToDBC(std::string_view input);  // to half width
// A character beyond ASCII is 2 wide.
int StrLength(std::string_view inputString);
std::string ClipString(std::string_view inputString, int len);

// Escapes or removes both kinds of quote.
std::string SqlSafeString(std::string_view String, bool IsDel);
std::string HtmlToTxt(std::string strHtml);

bool QuickValidate(const std::string& _express, std::string_view _value);  // false for an empty text
bool IsNumberId(std::string_view _value);
int StrToId(std::string_view _value);  // 0 unless it is all digits and fits

bool IsNullOrEmpty(std::string_view data);  // or blank

template <class T>
bool IsNullOrEmpty(const std::optional<T>& data) {
  if constexpr (std::is_convertible_v<T, std::string_view>) return !data || IsNullOrEmpty(*data);
  return !data;
}

}  // namespace Pelagon::StringUtils
