// The priced-part parameters of the property page: one edit over six members.
#pragma once

struct PricedMember {
  const char* caption;  // the caption label that starts the edit
  int field;            // ParamList field counted from 0; -1 the last (the coat factor)
  bool mustBePositive;  // a size: only an answer above 1e-7 is taken
  const char* prompt;
  const char* noSelection;
  const char* shortList;
};
inline constexpr int kPricedMemberCount = 6;
extern const PricedMember kPricedMembers[kPricedMemberCount];

void Panel_EditPricedParameter(const PricedMember& member);
