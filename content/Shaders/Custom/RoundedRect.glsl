// Rounds the corners of the object's rectangle. The radius is in layout units.
uniform float _RoundedRadius;

vec4 Shade() {
  vec2 halfSize = v_box.zw / 2.0;
  float radius = min(_RoundedRadius, min(halfSize.x, halfSize.y));
  vec2 beyond = abs(v_box.xy - halfSize) - halfSize + radius;
  float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
  return Picture() * clamp(0.5 - outside / length(fwidth(v_box.xy)) * 1.414, 0.0, 1.0);
}
