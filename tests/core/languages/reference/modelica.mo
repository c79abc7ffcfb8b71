within Modelica.Fluid.Examples;
// A line comment with "quotes" and /* an opener
encapsulated partial model Tank "Open tank with a valve
  whose description spans two lines"
  import SI = Modelica.Units.SI;
  extends Base(final n = 2) annotation(Placement(transformation(extent = {{-10, -10}, {10, 10}})));

  parameter SI.Area area = 0.5 "Cross section";
  parameter Real k(unit = "m2/s") = 1.5e-3;
  parameter Integer n = 3;
  parameter Boolean useHeat = true;
  constant Real g = 9.81;
  input Real u;
  output Real y;
  discrete Integer count(start = 0);
  flow Real m_flow;
  stream Real h_outflow;
  Real level(start = 2.0E+0, fixed = true);
  Real 'quoted name' = 1;
  replaceable package Medium = Water constrainedby PartialMedium;
  inner outer Real shared;
  redeclare each final Real p;
  type Voltage = Real(unit = "V");
  record Point Real x; Real y; end Point;
  connector Pin Real v; flow Real i; end Pin;
  expandable connector Bus end Bus;
  block Gain input Real u; output Real y; end Gain;
  function square input Real x; output Real y; algorithm y := x ^ 2; end square;
  impure function now output Real t; external "C" t = clock(); end now;
  pure operator record Complex end Complex;
  type E = enumeration(a, b, c);

  /* A block comment
     over several lines // with a line comment inside */
protected
  Real h;
public
  Real q;
initial equation
  level = 2;
equation
  area * der(level) = -k * sqrt(max(level, 0)) + u;
  connect(a.p, b.n);
  when sample(0, 0.1) then
    count = pre(count) + 1;
  elsewhen initial() then
    reinit(level, 1);
  end when;
  if noEvent(level > 1) and not useHeat or false then
    y = level;
  elseif level < 0 then
    y = 0;
  else
    y = -level;
  end if;
  for i in 1:n loop
    assert(i <= n, "index \"i\" out of range\n", AssertionLevel.error);
  end for;
algorithm
  while h < 1 loop h := h + .5; break; end while;
  return;
  annotation(Documentation(info = "<html>
<p>Tank model</p>
</html>"), experiment(StopTime = 10, Tolerance = 1e-6));
end Tank;
'unterminated quoted name
s = "unterminated string
   carried on to the end
