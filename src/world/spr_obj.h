// A sprite that is either a still or an animation on the game clock.
#pragma once

#include <string>
#include <string_view>

#include "engine/sprite_renderer.h"

namespace lumenwick {

class SprAniData;

// A plain value: its owner steps it and draws its renderer.
class SprObj {
 public:
  SprObj() = default;
  explicit SprObj(Layer layer) { m_renderer.layer = layer; }

  SpriteRenderer m_renderer;
  bool AniEnabled = false;

  float width() const { return m_renderer.sprite ? m_renderer.sprite->size.x : 0; }
  bool IsEnabled() const { return m_renderer.visible; }
  void SetEnabled(bool enabled) { m_renderer.visible = enabled; }

  // A missing sprite leaves the one shown.
  void SetSpr(std::string_view name);
  void SetSpr(const Sprite* spr) {
    if (spr) m_renderer.sprite = spr;
  }

  // Does not restart what is running. False when there is no such animation: the still of that
  // name is shown.
  bool SetAni(std::string_view ani);
  void ResetAni();

  void SetPos(Vec2 pos) { m_renderer.position = pos; }
  void SetScale(float scale) { m_renderer.scale = {scale, scale}; }
  void SetColor(Color color) { m_renderer.color = color; }
  void SetAlpha(float alpha) { m_renderer.color.a = alpha; }

  void Step() {
    if (AniEnabled && _ani && IsEnabled()) Advance();
  }

 private:
  void Advance();

  float _time = 0;  // into the loop
  const SprAniData* _ani = nullptr;
  std::string curaniname;
};

}  // namespace lumenwick
