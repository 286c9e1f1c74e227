#pragma once

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace Game {

// The ranking board: one row per horse, top rank first, each "N號" and the option; the
// board's picture has as many rows as there are horses.
class RankingControl : public engine::Component {
 public:
  static constexpr const char* kFormatKey = "Race_No";

  void Init(int n, const std::vector<std::string>& options);
  // Rewrites only the labels whose horse changed.
  void UpdateRankingOrderedIndex(const std::vector<int>& order);
  // What rank k's label shows for horse i.
  std::string LabelText(int horse) const;
  int Length() const { return m_iLength; }
  const std::vector<int>& CurrentOrder() const { return m_ListCurrentRankingIndex; }
  // Label rewrites since Init, for the board's cost.
  int Rewrites() const { return rewrites_; }

  std::vector<engine::Text*> m_ListTexts;
  // The board's picture and size for 2, 3 ... horses: one row a horse.
  struct Board {
    std::shared_ptr<engine::Sprite> picture;
    engine::Vec2 size;
  };
  engine::Image* m_Board = nullptr;
  std::vector<Board> m_Boards;

 private:
  std::vector<std::string> m_ArrOptionStrings;
  std::vector<int> m_ListCurrentRankingIndex;
  std::string format_;
  int m_iLength = 0;
  int rewrites_ = 0;
};

}  // namespace Game
