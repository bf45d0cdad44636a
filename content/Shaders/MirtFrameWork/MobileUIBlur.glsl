// A Gaussian blur in two passes: 0 across, 1 down. Distances are pixels of the target.
uniform float _Pass;

const float kSigma = 6.0;
const int kReach = 14;

vec4 Shade() {
  vec2 pixel = vec2(1.0 - _Pass, _Pass) / v_box.zw;
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int i = -kReach; i <= kReach; ++i) {
    float weight = exp(-float(i * i) / (2.0 * kSigma * kSigma));
    sum += texture(u_texture, v_uv + pixel * float(i)) * weight;
    total += weight;
  }
  return sum / total;
}
