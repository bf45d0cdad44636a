// Takes the colour out of a picture: for what is locked or can't be afforded.
uniform float _Brightness;

vec4 Shade() {
  vec4 color = Picture();
  return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)) * _Brightness), color.a);
}
