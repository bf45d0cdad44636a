/*
 * Splits, joins, rewrites, measures and checks UTF-8 text without keeping any state. Work on
 * single characters goes through Characters, which replaces invalid bytes before decoding to code
 * points, while Replaced and the regular expressions work on bytes. GetString2List builds on
 * GetSubStringList, which filters what GetString2Array returns.
 */
#include "framework/dormant/helpers/string_utils.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cctype>
#include <ranges>
#include <regex>

#include "framework/text/number_text.h"

namespace Pelagon::StringUtils {
namespace {

constexpr char32_t kWideSpace = U'\u3000';
// The full-width forms stand in the same order as '!' to '~', so one distance converts them all:
// 'A' U+0041 becomes U+FF21. The space has its wide form elsewhere and needs a case of its own.
constexpr char32_t kWideOffset = U'\uff01' - U'!';

std::u32string Characters(std::string_view text) {
  return utf8::utf8to32(utf8::replace_invalid(std::string(text)));
}

int Width(char32_t character) { return character < 0x80 ? 1 : 2; }

// Removes each match of `opening` up to the next of `closing`. One pattern for a whole span would recurse
// once for each of its characters, which a long script doesn't survive.
void RemoveSpans(std::string& text, const char* opening, const char* closing) {
  const std::regex open(opening, std::regex::icase), close(closing, std::regex::icase);
  std::string kept;
  auto next = text.cbegin();
  std::smatch start, end;
  // An opening without a closing after it ends the loop, and the text from there on stays. An
  // empty `closing` matches at once, so just the opening goes.
  while (std::regex_search(next, text.cend(), start, open) &&
         std::regex_search(start[0].second, text.cend(), end, close)) {
    kept.append(next, start[0].first);
    next = end[0].second;
  }
  // `next` points into `text`, which therefore must not change before this line.
  text = kept.append(next, text.cend());
}

}  // namespace

std::vector<std::string> GetString2List(std::string_view str, char speater, bool toLower) {
  std::vector<std::string> parts = GetSubStringList(str, speater);
  if (!toLower) return parts;
  for (std::string& part : parts) {
    // Without the cast, a byte above 0x7F could reach tolower as a negative number, which is
    // undefined.
    for (char& c : part) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return parts;
}

std::vector<std::string> GetSubStringList(std::string_view o_str, char sepeater) {
  std::vector<std::string> parts = GetString2Array(o_str, {&sepeater, 1});
  std::erase(parts, "");
  return parts;
}

std::vector<std::string> GetString2Array(std::string_view str, std::string_view speater) {
  const std::u32string separators = Characters(speater);
  // Starting with one part means that an empty text gives one empty part, and "a,,b" gives "a", ""
  // and "b".
  std::vector<std::string> parts(1);
  for (const char32_t character : Characters(str)) {
    if (separators.find(character) == std::u32string::npos) {
      utf8::append(character, parts.back());
    } else {
      parts.emplace_back();
    }
  }
  return parts;
}

std::vector<std::string> SplitMulti(const std::string& str, const std::string& splitstr) {
  // Unlike GetString2Array, an empty text gives no parts at all.
  if (str.empty()) return {};
  const std::regex separator(splitstr);
  std::vector<std::string> parts;
  auto next = str.begin();
  for (std::sregex_iterator match(str.begin(), str.end(), separator), end; match != end; ++match) {
    parts.emplace_back(next, (*match)[0].first);
    next = (*match)[0].second;
  }
  // The tail is added even when empty, so a text that ends with a separator ends with an empty
  // part.
  parts.emplace_back(next, str.end());
  return parts;
}

std::string GetList2String(const std::vector<std::string>& list, std::string_view speater) {
  return fmt::to_string(fmt::join(list, speater));
}

std::string GetArrayValueStr(const std::map<int, int>& list) {
  return fmt::to_string(fmt::join(std::views::values(list), ","));
}

std::string DelLastChar(std::string_view str, std::string_view strchar) {
  // Everything from the last occurrence on goes, not just the separator: "a,b,c" becomes "a,b".
  // When nothing is found, rfind gives npos, which substr takes as the whole length.
  return std::string(str.substr(0, str.rfind(strchar)));
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search goes on behind each match and never looks at what was put in, so `to` may contain
  // `from`. An empty `from` would match at 0 for ever, hence the check.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string GetCleanStyle(std::string_view StrList, std::string_view SplitString) {
  return Replaced(StrList, SplitString, "");
}

Styled GetNewStyle(std::string_view StrList, std::string_view NewStyle, std::string_view SplitString) {
  if (StrList.empty()) return {"", "请输入需要划分格式的字符串"};
  std::u32string text = Characters(StrList);
  // The style without its separators must have as many characters as the text: "xxxx-xx-xx" leaves
  // 8, which fits "20260302".
  if (text.size() != Characters(GetCleanStyle(NewStyle, SplitString)).size()) {
    return {"", "样式格式的长度与输入的字符长度不符，请重新输入"};
  }
  const std::u32string style = Characters(NewStyle), separator = Characters(SplitString);
  for (std::size_t at = 0; !separator.empty() && (at = style.find(separator, at)) != std::u32string::npos;
       at += separator.size()) {
    // Positions in the style hold for the text as well, because the text has already received the
    // earlier separators: 4 gives "2026-0302", then 7 gives "2026-03-02".
    text.insert(at, separator);
  }
  return {utf8::utf32to8(text), ""};
}

std::string ToSBC(std::string_view input) {
  std::u32string text = Characters(input);
  for (char32_t& c : text) {
    if (c <= U'~') c = c == U' ' ? kWideSpace : c + kWideOffset;
  }
  return utf8::utf32to8(text);
}

std::string ToDBC(std::string_view input) {
  std::u32string text = Characters(input);
  for (char32_t& c : text) {
    if (c == kWideSpace) c = U' ';
    // A space made by the line above lies outside this range, so it isn't shifted again.
    if (c >= U'!' + kWideOffset && c <= U'~' + kWideOffset) c -= kWideOffset;
  }
  return utf8::utf32to8(text);
}

int StrLength(std::string_view inputString) {
  int width = 0;
  for (const char32_t character : Characters(inputString)) width += Width(character);
  return width;
}

std::string ClipString(std::string_view inputString, int len) {
  const bool odd = len % 2 == 1;
  const int limit = odd ? len - 1 : len;
  std::string clipped;
  int width = 0;
  for (const char32_t character : Characters(inputString)) {
    utf8::append(character, clipped);
    width += Width(character);
    // The character that passes the limit is still kept. With a `len` of 5 the limit is 4, and
    // "abcdef" gives "abcde…"; with 4 it gives "abcde" and no ellipsis.
    if (width > limit) return odd ? clipped + "…" : clipped;
  }
  return clipped;
}

std::string SqlSafeString(std::string_view String, bool IsDel) {
  return Replaced(Replaced(String, "'", IsDel ? "" : "&#39;"), "\"", IsDel ? "" : "&#34;");
}

std::string HtmlToTxt(std::string strHtml) {
  // Scripts go first, with their content; the tag pass below would remove just the tags and leave
  // the code as text.
  RemoveSpans(strHtml, "<script", "</script>");
  RemoveSpans(strHtml, R"(<(/\s?)?!?\w)", ">");
  // Removes a line break together with the blanks after it. The lookahead leaves the next visible
  // character in place, so "a\n  b" becomes "ab", while "a\nb" stays.
  RemoveSpans(strHtml, R"([\r\n]\s)", R"((?=\S)|$)");
  // Entities are dropped, not decoded: "a&amp;b" becomes "ab".
  RemoveSpans(strHtml, R"(&(quot|amp|lt|gt|nbsp|iexcl|cent|pound|copy|#\d{1,9});)", "");
  strHtml = Replaced(strHtml, "-->", "");
  RemoveSpans(strHtml, "<!--", "\n");
  for (const char* rest : {"<", ">", "\r\n"}) strHtml = Replaced(strHtml, rest, "");
  return strHtml;
}

bool QuickValidate(const std::string& _express, std::string_view _value) {
  // A match anywhere is enough, so a pattern for the whole text needs ^ and $. A malformed pattern
  // throws std::regex_error, but not for an empty text, which returns first.
  return !_value.empty() && std::regex_search(_value.begin(), _value.end(), std::regex(_express));
}

bool IsNumberId(std::string_view _value) {
  return !_value.empty() && _value.find_first_not_of("0123456789") == std::string_view::npos;
}

// The digit check comes first to refuse signs and blanks. A result of 0 can also stand for the
// text "0".
int StrToId(std::string_view _value) { return IsNumberId(_value) ? ParseNumber<int>(_value).value_or(0) : 0; }

bool IsNullOrEmpty(std::string_view data) {
  return data.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

}  // namespace Pelagon::StringUtils
